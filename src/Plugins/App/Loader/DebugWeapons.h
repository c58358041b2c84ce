#pragma once

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace game {

class CharacterArsenal;
class WeaponConfig;

// A debug key (G) hands the player the next weapon of a list, loaded, with its reserve, and equips it.
class DebugWeapons : public engine::Behaviour {
public:
    DebugWeapons(std::vector<const WeaponConfig*> kinds, std::vector<int> reserves);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<const WeaponConfig*> _kinds;
    std::vector<int> _reserves;
    std::size_t _next = 0;
    CharacterArsenal* _arsenal = nullptr;
};

}  // namespace game
