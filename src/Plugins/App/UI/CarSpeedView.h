#pragma once

#include "Engine/Core/Behaviour.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace game {

class CharacterInVehicle;

// The speed of the car the player sits in, in km/h, rewritten when the whole number changes.
class CarSpeedView : public engine::Behaviour {
public:
    explicit CarSpeedView(engine::Text* text);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Text* _text;
    CharacterInVehicle* _characterInVehicle = nullptr;
    std::optional<int> _shownSpeed;
    std::string _stringBuilder;
};

}  // namespace game
