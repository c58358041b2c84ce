/*
 * Lights the given flash for a fixed time whenever the base class reports a shot; the shot's
 * origin and direction are not used.
 */
#include "Plugins/App/Weapons/Visuals/Gun_OnShot_ShowMuzzleFlash.h"

#include "Plugins/App/Weapons/Visuals/Flash.h"

#include "Engine/Core/Errors.h"

namespace game {

Gun_OnShot_ShowMuzzleFlash::Gun_OnShot_ShowMuzzleFlash(Flash* flash, float seconds)
    : _flash(flash), _seconds(seconds) {
    if (_flash == nullptr) throw engine::ArgumentNullException("flash");
}

void Gun_OnShot_ShowMuzzleFlash::OnShot(const glm::vec3&, const glm::vec3&) {
    _flash->Show(_seconds);
}

}  // namespace game
