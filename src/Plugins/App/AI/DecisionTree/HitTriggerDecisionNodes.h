#pragma once

#include "Plugins/App/AI/RandomTrigger.h"
#include "Plugins/FSA/Components/Easy/EasyStateList.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace game {

class Character;
class CharacterInVehicle;
class DangerArgs;
class EasyFsa;
class HitTriggerCondition;
class ITarget;

// A node of the tree that turns a danger notice into a trigger for the character's machine.
// Nodes are components on the machine's side of the character and point at their children.
class HitTriggerDecisionNode : public engine::Component {
public:
    // True with the trigger to fire, or false with none.
    virtual bool Decide(const ITarget* hittable, const DangerArgs& args, EasyTriggerRef& trigger) = 0;

    EasyFsa& Fsa() const { return *_fsa; }
    game::Character& Character() const { return *_character; }

protected:
    void Awake() override;

private:
    EasyFsa* _fsa = nullptr;
    game::Character* _character = nullptr;
};

// Tries its entries in order and stops at the first whose conditions hold and whose node decides.
class HitTriggerDecisionBranchNode final : public HitTriggerDecisionNode {
public:
    void AddEntry(const std::vector<const HitTriggerCondition*>& conditions, HitTriggerDecisionNode* node) {
        _entries.push_back({_conditions.size(), conditions.size(), node});
        _conditions.insert(_conditions.end(), conditions.begin(), conditions.end());
    }
    // Off: decides only in the accepted states.
    void SetAnyState(bool anyState) { _anyState = anyState; }
    void AddAcceptedState(EasyStateBase* state) { _acceptedStates.Add(state); }

    // The first matching entry ends the search, even when its trigger is none.
    bool Decide(const ITarget* hittable, const DangerArgs& args, EasyTriggerRef& trigger) override;

private:
    // An entry's conditions are a run of one list shared by all entries: every listener of every
    // notice reads them, and one block a listener stays in the cache where one per entry did not.
    struct Entry {
        std::size_t firstCondition;
        std::size_t conditionCount;
        engine::Handle<HitTriggerDecisionNode> Node;
    };

    std::vector<const HitTriggerCondition*> _conditions;
    std::vector<Entry> _entries;
    bool _anyState = true;
    EasyStateList _acceptedStates;
};

// Takes one of two branches; an unset branch decides nothing.
class HitTriggerDecisionConditionalNode : public HitTriggerDecisionNode {
public:
    void SetBranches(HitTriggerDecisionNode* whenTrue, HitTriggerDecisionNode* whenFalse) {
        _true = whenTrue;
        _false = whenFalse;
    }

    bool Decide(const ITarget* hittable, const DangerArgs& args, EasyTriggerRef& trigger) override;

protected:
    virtual bool IsTrue(const ITarget* hittable, const DangerArgs& args) = 0;

private:
    engine::Handle<HitTriggerDecisionNode> _true;
    engine::Handle<HitTriggerDecisionNode> _false;
};

// Whether the character sits in a car, in any seat.
class HitTriggerDecisionInCarNode final : public HitTriggerDecisionConditionalNode {
protected:
    void Awake() override;
    bool IsTrue(const ITarget* hittable, const DangerArgs& args) override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

// A leaf: draws one of its triggers.
class HitTriggerDecisionTerminalNode final : public HitTriggerDecisionNode {
public:
    explicit HitTriggerDecisionTerminalNode(std::vector<RandomTrigger> triggers);

    bool Decide(const ITarget* hittable, const DangerArgs& args, EasyTriggerRef& trigger) override;

private:
    std::vector<RandomTrigger> _triggers;
};

}  // namespace game
