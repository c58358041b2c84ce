/*
 * Supplies the names that FsaLogger prints for machines, states and triggers of the EasyTriggerRef
 * kind.
 */
#pragma once

#include "Plugins/FSA/Components/Easy/EasyStateBase.h"
#include "Plugins/FSA/Logging/FsaTextForm.h"

#include <string>

namespace game {

// Machines and states of the scene are written by their object's name.
template <>
struct FsaTextForm<EasyTriggerRef> {
    static std::string Of(const IFsa<EasyTriggerRef>& fsa) {
        // The interface has no name, so this casts across to engine::Object. The pointer form
        // yields null on a mismatch, where a reference cast would throw.
        const auto* object = dynamic_cast<const engine::Object*>(&fsa);
        return object != nullptr ? object->Name() : std::string();
    }
    static std::string Of(const IState<EasyTriggerRef>* state) {
        const auto* object = dynamic_cast<const engine::Object*>(state);
        return object != nullptr ? object->Name() : std::string();
    }
    static std::string Of(const EasyTriggerRef& trigger) {
        return trigger != nullptr ? trigger->ToString() : std::string();
    }
};

}  // namespace game
