#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class Character;
class Revival;

// F5 brings the dead player back where he lies, as the death screen's revive button will.
class OnKey_RevivePlayer : public engine::Behaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    Character* _player = nullptr;
    Revival* _revival = nullptr;
};

}  // namespace game
