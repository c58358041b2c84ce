/*
 * Keeps a list of behaviour types with their machines and lets one of them run. Awake builds the
 * list and makes the first draw through Initialize, which later calls repeat; SetBehaviour takes
 * the type from its caller instead. Both paths go through GetFsa and ChooseFsa, but only a draw is
 * passed on to the handlers.
 */
#include "Plugins/App/AI/ChooseBehaviour.h"

#include "Plugins/App/AI/AIBehaviour.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Util/RandomGenerator.h"

namespace game {

void ChooseBehaviour::Awake() {
    if (_distribution == nullptr) throw engine::ArgumentNullException("distribution");
    // Gathered first, because the draw at the end of Awake already calls the handlers.
    GetGameObject().GetComponents(_handlers);
    std::vector<AIBehaviour*> behaviours;
    GetGameObject().GetComponentsInChildren(behaviours, true);
    if (behaviours.empty())
        throw engine::InvalidOperationException("ChooseBehaviour of " + Name() +
                                                " has no AIBehaviour below it.");
    for (AIBehaviour* behaviour : behaviours) {
        EasyFsa* fsa = nullptr;
        ValidationExtensions::Require(behaviour, fsa);
        // Every behaviour object is switched on here; the draw below then leaves only the chosen
        // one on.
        behaviour->GetGameObject().SetActive(true);
        _behaviours.emplace_back(behaviour->Type(), fsa);
    }
    Initialize();
}

void ChooseBehaviour::Initialize() {
    const BehaviourDistribution::Entry& entry = _distribution->ChooseEntry(GetWorld().GetRandom().Value01());
    EasyFsa& fsa = GetFsa(entry.Type);
    ChooseFsa(fsa);
    for (IChoiceHandler* handler : _handlers) handler->OnChose(entry, fsa);
}

EasyFsa& ChooseBehaviour::SetBehaviour(const BehaviourType* type) {
    EasyFsa& fsa = GetFsa(type);
    ChooseFsa(fsa);
    return fsa;
}

EasyFsa& ChooseBehaviour::GetFsa(const BehaviourType* type) const {
    for (const auto& [behaviourType, fsa] : _behaviours) {
        // With two behaviours of one type, the first found wins.
        if (behaviourType == type) return *fsa;
    }
    // Awake refuses an empty list, so there is a first entry to fall back on.
    return *_behaviours.front().second;
}

void ChooseBehaviour::ChooseFsa(EasyFsa& chosen) {
    for (const auto& [type, fsa] : _behaviours) {
        engine::GameObject& object = fsa->GetGameObject();
        object.SetActive(false);
        // Off and on again: a behaviour chosen twice starts over.
        if (fsa == &chosen) object.SetActive(true);
    }
    _active = &chosen;
}

}  // namespace game
