/*
 * Watches the machines below this object while enabled and raises one shared event when a run-away
 * state is entered. Awake collects the markers once, so their order stays fixed between OnEnable
 * and OnDisable.
 */
#include "Plugins/App/AI/Broadcast/CharacterFsaStatesBus.h"

#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/FsaStates.h"

#include "Engine/Core/GameObject.h"

namespace game {

void CharacterFsaStatesBus::Awake() {
    // Every behaviour's marker, the switched-off behaviours too.
    GetGameObject().GetComponentsInChildren(_fsaStates, true);
    _subscriptions.reserve(_fsaStates.size());
}

void CharacterFsaStatesBus::OnEnable() {
    // Starting from an empty list keeps handle i paired with marker i, which OnDisable relies on
    // to return each handle to the machine that issued it.
    _subscriptions.clear();
    for (FsaStates* states : _fsaStates) {
        _subscriptions.push_back(states->Fsa()->SubscribeStateChanged(
            [this](IFsa<EasyTriggerRef>&, const StateChangeArgs<EasyTriggerRef>& args) {
                // Re-entering the current state is not a new flight.
                if (args.OldState == args.NewState) return;
                for (FsaStates* entry : _fsaStates) {
                    if (entry->RunAwayState() != nullptr &&
                        static_cast<IState<EasyTriggerRef>*>(entry->RunAwayState()) == args.NewState)
                        _startedRunningAway.Raise(*this);
                }
            }));
    }
}

void CharacterFsaStatesBus::OnDisable() {
    for (std::size_t i = 0; i < _subscriptions.size(); ++i)
        _fsaStates[i]->Fsa()->UnsubscribeStateChanged(_subscriptions[i]);
    _subscriptions.clear();
}

}  // namespace game
