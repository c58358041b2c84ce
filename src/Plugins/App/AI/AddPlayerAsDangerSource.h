#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class DangerMemory;
class Player;

// Makes the character hostile to the player each time it is switched on (a gangster that is
// after the player from the start).
class AddPlayerAsDangerSource : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    Player* _player = nullptr;
    DangerMemory* _dangerMemory = nullptr;
};

}  // namespace game
