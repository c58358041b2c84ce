/*
 * Switches one game object on or off to match the aiming aid: on enabling, at start and at each
 * Changed raised while enabled.
 */
#include "Plugins/App/Weapons/Settings/AutoAimObject.h"

#include "Plugins/App/Weapons/Settings/AutoAimSettings.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"

namespace game {

void AutoAimObject::Awake() {
    if (_gameObject == nullptr) throw engine::ArgumentNullException("gameObject");
}

void AutoAimObject::OnEnable() {
    Refresh();
    _onChanged = AutoAimSettings::Changed().Subscribe([this] { Refresh(); }, this);
}

void AutoAimObject::Start() {
    Refresh();
}

void AutoAimObject::OnDisable() {
    // Ends what OnEnable began, so enabling again does not stack a second handler.
    AutoAimSettings::Changed().Unsubscribe(_onChanged);
}

void AutoAimObject::Refresh() {
    _gameObject->SetActive(AutoAimSettings::On() == _on);
}

}  // namespace game
