#pragma once

#include <string>
#include <vector>

namespace game {

class AppearanceConfig;

// Looks to draw from at random (the pedestrians of a district, a gang).
class AppearanceCollection {
public:
    AppearanceCollection() = default;
    AppearanceCollection(std::string name, std::vector<const AppearanceConfig*> appearances)
        : _name(std::move(name)), _appearances(std::move(appearances)) {}

    const std::string& Name() const { return _name; }
    const std::vector<const AppearanceConfig*>& Appearances() const { return _appearances; }

    // Uniform over the collection; an empty one is a content error (InvalidOperationException).
    const AppearanceConfig& RandomAppearance() const;

private:
    std::string _name;
    std::vector<const AppearanceConfig*> _appearances;
};

}  // namespace game
