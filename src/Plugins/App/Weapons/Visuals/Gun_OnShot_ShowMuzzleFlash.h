/*
 * Couples a gun's shots to one flash, shown for the same time on each shot.
 */
#pragma once

#include "Plugins/App/Weapons/Gun_OnShot_Base.h"

namespace game {

class Flash;

class Gun_OnShot_ShowMuzzleFlash final : public Gun_OnShot_Base {
public:
    explicit Gun_OnShot_ShowMuzzleFlash(Flash* flash, float seconds = 0.05f);

protected:
    void OnShot(const glm::vec3& origin, const glm::vec3& direction) override;

private:
    // Not owned, and never null: the constructor throws on null.
    Flash* _flash;
    float _seconds;
};

}  // namespace game
