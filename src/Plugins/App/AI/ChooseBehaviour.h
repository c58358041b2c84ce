#pragma once

#include "Plugins/App/AI/BehaviourDistribution.h"
#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Component.h"

#include <utility>
#include <vector>

namespace game {

class BehaviourType;
class EasyFsa;

// Picks which of the character's prepared machines runs: one behaviour object active, the others
// switched off. Drawn again on every spawn and revival, so a reused person can come back as
// someone else.
class ChooseBehaviour : public engine::Component, public IInitializable {
public:
    // Told of every drawn behaviour (not of forced ones), to dress the person for it.
    class IChoiceHandler {
    public:
        virtual ~IChoiceHandler() = default;
        virtual void OnChose(const BehaviourDistribution::Entry& chosenEntry, EasyFsa& fsa) = 0;
    };

    explicit ChooseBehaviour(const BehaviourDistribution* distribution = nullptr)
        : _distribution(distribution) {}

    // Forces the behaviour of that type (the first one when none has it) and returns its machine.
    EasyFsa& SetBehaviour(const BehaviourType* type);
    void Initialize() override;

    // The machine of the active behaviour.
    EasyFsa* ActiveFsa() const { return _active; }

protected:
    void Awake() override;

private:
    EasyFsa& GetFsa(const BehaviourType* type) const;
    void ChooseFsa(EasyFsa& chosen);

    const BehaviourDistribution* _distribution;
    std::vector<std::pair<const BehaviourType*, EasyFsa*>> _behaviours;
    std::vector<IChoiceHandler*> _handlers;
    EasyFsa* _active = nullptr;
};

}  // namespace game
