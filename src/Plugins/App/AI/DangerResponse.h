#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

namespace game {

class DangerArgs;
class DangerEventBus;
class EasyFsa;
class HitTriggerDecisionNode;
class ITarget;

// Turns the danger it hears into triggers of the character's machine through a decision tree.
// A targeted hit arrives twice (with its target, then untargeted); the second delivery is decided
// only when the first decided nothing, so one hit never draws two independent reactions.
class DangerResponse : public engine::Behaviour {
public:
    DangerResponse(DangerEventBus* eventBus, HitTriggerDecisionNode* root);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // True when the tree decided (whether or not the machine moved).
    bool Respond(const DangerArgs& args, const ITarget* hittable);

    DangerEventBus* _eventBus;
    engine::Handle<HitTriggerDecisionNode> _root;
    EasyFsa* _fsa = nullptr;
    engine::SubscriptionId _targetedSubscription;
    engine::SubscriptionId _dangerSubscription;
    // The targeted notice that was decided, until its untargeted delivery comes by.
    const DangerArgs* _decidedTargeted = nullptr;
};

}  // namespace game
