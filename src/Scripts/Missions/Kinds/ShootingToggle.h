#pragma once

#include "Engine/Core/Behaviour.h"

#include <unordered_set>

namespace game {

class CharacterArsenal;
class WeaponConfig;

// Takes the guns away from a mission's person; fists and other non-guns stay. Enabled again
// whenever switched on, so a reused person starts armed.
class ShootingToggle final : public engine::Behaviour {
public:
    bool IsShootingEnabled() const { return _enabled; }
    void Disable();

protected:
    void Awake() override;
    void OnEnable() override { _enabled = true; }

private:
    CharacterArsenal* _arsenal = nullptr;
    std::unordered_set<const WeaponConfig*> _weapons;
    bool _enabled = true;
};

}  // namespace game
