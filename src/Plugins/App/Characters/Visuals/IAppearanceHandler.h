#pragma once

namespace game {

class AppearanceConfig;

// Told the look a person was given (voices pick a female or male voice).
class IAppearanceHandler {
public:
    virtual ~IAppearanceHandler() = default;
    virtual void Set(const AppearanceConfig& appearance) = 0;
};

}  // namespace game
