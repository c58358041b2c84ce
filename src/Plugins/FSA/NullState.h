/*
 * Provides a state that never moves the machine, though its listeners still hear each trigger.
 */
#pragma once

#include "Plugins/FSA/State.h"

namespace game {

// Reacts to nothing.
template <typename T>
class NullState : public State<T> {
protected:
    bool HandleTrigger(IFsa<T>&, const T&, IState<T>*& state) override {
        state = nullptr;
        return false;
    }
};

}  // namespace game
