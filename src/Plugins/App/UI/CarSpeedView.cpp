/*
 * Shows the player's driving speed as a whole number, polled each frame through the seat he
 * occupies. On foot the speed counts as 0, so the text stays up and reads "0 km/h".
 */
#include "Plugins/App/UI/CarSpeedView.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/UI/Formatting/DesignerFormat.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Text.h"

#include <cmath>

namespace game {

CarSpeedView::CarSpeedView(engine::Text* text) : _text(text) {
    if (text == nullptr) throw engine::ArgumentNullException("text");
    _stringBuilder.reserve(16);
}

void CarSpeedView::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _characterInVehicle = &player->Get<CharacterInVehicle>();
}

void CarSpeedView::Update() {
    CarSit* seat = nullptr;
    const float metresPerSecond = _characterInVehicle->TryGetSit(seat) ? seat->GetCar().Speed() : 0.0f;
    // One metre per second is 3.6 km/h, so 12.5 m/s gives 45. The absolute value makes a negative
    // speed of -10 m/s read 36.
    const int speed = static_cast<int>(RoundHalfToEven(std::abs(metresPerSecond) * 3.6));
    // Compared after rounding, so changes below one km/h cost no text update. The optional starts
    // empty, which lets even a first speed of 0 through.
    if (_shownSpeed == speed) return;
    _shownSpeed = speed;
    _stringBuilder.clear();
    AppendInteger(_stringBuilder, speed);
    _stringBuilder += " km/h";
    _text->SetText(_stringBuilder);
}

}  // namespace game
