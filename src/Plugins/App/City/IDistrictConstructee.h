#pragma once

namespace game {

class District;

// Told which district it belongs to, when a spawner puts it there.
class IDistrictConstructee {
public:
    virtual ~IDistrictConstructee() = default;
    virtual void Construct(District& district) = 0;
};

}  // namespace game
