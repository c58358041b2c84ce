#pragma once

#include "Plugins/App/AI/ChooseBehaviour.h"

#include "Engine/Core/Component.h"

namespace game {

class AppearanceSelector;

// Dresses the person in a look of the chosen behaviour's collection.
class ChooseBehaviourAppearance : public engine::Component, public ChooseBehaviour::IChoiceHandler {
public:
    void OnChose(const BehaviourDistribution::Entry& chosenEntry, EasyFsa& fsa) override;

private:
    AppearanceSelector* _selector = nullptr;
};

}  // namespace game
