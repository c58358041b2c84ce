#pragma once

#include "Plugins/App/Characters/Revive/IRevivalHandler.h"

#include "Engine/Core/Behaviour.h"

#include <unordered_map>
#include <unordered_set>

namespace game {

class CharacterArsenal;
class WeaponConfig;

// A revived character keeps the weapons he owned, their reserve rounds (not what was in the clips)
// and the one he held, which the revival's reset would take away.
class RevivalHandler_CharacterArsenal : public engine::Behaviour, public IRevivalHandler {
public:
    void OnPreRevive() override;
    void OnPostRevive() override;

protected:
    void Awake() override;

private:
    CharacterArsenal* _arsenal = nullptr;
    int _equippedWeaponIndex = 0;
    std::unordered_set<const WeaponConfig*> _ownedWeapons;
    std::unordered_map<const WeaponConfig*, int> _projectiles;
};

}  // namespace game
