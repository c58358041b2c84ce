#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace game {

class IStunProvider;

// Whether any reason to be stunned holds: dead, laid down, thrown out of a car...
class Stun : public engine::Component {
public:
    bool IsActive() const;

protected:
    void Awake() override;

private:
    std::vector<IStunProvider*> _stunProviders;
};

}  // namespace game
