#pragma once

#include "Plugins/App/Animations/Locks/IIKLock.h"
#include "Plugins/App/Animations/Locks/ILookAtLock.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class EasyFsa;
class EasyState;

// Hands and chest let go while the automaton is in the state this lock sits under (a state in
// which the AI does something else with its arms).
class StateIkLock : public engine::Behaviour, public IIKLock, public ILookAtLock {
public:
    bool IsActive() const override;
    bool LeftIsActive() const override { return IsActive(); }
    bool RightIsActive() const override { return IsActive(); }

protected:
    void Awake() override;

private:
    EasyState* _state = nullptr;
    EasyFsa* _fsa = nullptr;
};

}  // namespace game
