/*
 * Tallies a group of people in one pass by looking at the active machine of each. Fleeing and
 * fighting are tested separately, so one person can add to both.
 */
#include "Plugins/App/AI/BehaviourCensus.h"

#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/Weapons/ArmWeaponState.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/FSA/Components/Easy/FsaStates.h"

#include "Engine/Core/GameObject.h"

#include <vector>

namespace game {

BehaviourCensus BehaviourCensus::Of(std::span<Character* const> people) {
    BehaviourCensus census;
    std::vector<ArmWeaponState*> armed;
    for (const Character* person : people) {
        ++census.count;
        const auto* chooser = person->GetComponent<ChooseBehaviour>();
        const EasyFsa* fsa = chooser != nullptr ? chooser->ActiveFsa() : nullptr;
        // A person without a chooser or an active machine still counts in the total.
        if (fsa == nullptr) continue;
        const auto* states = fsa->GetComponent<FsaStates>();
        // Without the null check, a marker that names no run-away state would match a machine
        // whose current state is null.
        if (states != nullptr && states->RunAwayState() != nullptr &&
            fsa->CurrentState() == static_cast<const IState<EasyTriggerRef>*>(states->RunAwayState()))
            ++census.fleeing;
        fsa->GetGameObject().GetComponentsInChildren(armed);
        // One active armed state is enough; the break keeps a person with several from counting
        // twice.
        for (const ArmWeaponState* state : armed) {
            if (state->IsActiveAndEnabled()) {
                ++census.fighting;
                break;
            }
        }
    }
    return census;
}

}  // namespace game
