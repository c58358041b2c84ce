#pragma once

#include "Engine/Core/Component.h"

namespace game {

class AppearanceConfig;

// Marks one body variant of a person with the look it shows.
class Appearance : public engine::Component {
public:
    Appearance() = default;
    explicit Appearance(const AppearanceConfig* config) : _config(config) {}

    const AppearanceConfig* Config() const { return _config; }
    void SetConfig(const AppearanceConfig* config) { _config = config; }

private:
    const AppearanceConfig* _config = nullptr;
};

}  // namespace game
