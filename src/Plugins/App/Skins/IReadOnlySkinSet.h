#pragma once

#include <vector>

namespace game {

class AppearanceConfig;

// The skins the player owns and the one he wears.
class IReadOnlySkinSet {
public:
    virtual ~IReadOnlySkinSet() = default;

    virtual const AppearanceConfig& GetActive() const = 0;
    virtual bool Contains(const AppearanceConfig& skin) const = 0;
    // Adds every owned skin to skins, in the order they were got.
    virtual void GetAll(std::vector<const AppearanceConfig*>& skins) const = 0;
};

}  // namespace game
