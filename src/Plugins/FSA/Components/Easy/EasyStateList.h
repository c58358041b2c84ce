#pragma once

#include "Engine/Core/Handle.h"
#include "Plugins/FSA/Components/Easy/EasyStateBase.h"

#include <vector>

namespace game {

// A designer-set list of states (accepted states, shown-in states). Entries
// are weak: a destroyed state matches nothing. Duplicates are allowed.
class EasyStateList {
public:
    void Add(EasyStateBase* state) { _states.emplace_back(state); }

    // Removes the first occurrence only.
    void Remove(EasyStateBase* state) {
        for (auto it = _states.begin(); it != _states.end(); ++it) {
            if (it->Get() == state) {
                _states.erase(it);
                return;
            }
        }
    }

    bool Contains(const IState<EasyTriggerRef>* state) const {
        if (state == nullptr) return false;
        for (const auto& entry : _states) {
            if (static_cast<const IState<EasyTriggerRef>*>(entry.Get()) == state) return true;
        }
        return false;
    }

private:
    std::vector<engine::Handle<EasyStateBase>> _states;
};

}  // namespace game
