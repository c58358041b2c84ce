#include "Plugins/App/AI/ChooseBehaviourAppearance.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Visuals/AppearanceCollection.h"
#include "Plugins/App/Characters/Visuals/AppearanceSelector.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void ChooseBehaviourAppearance::OnChose(const BehaviourDistribution::Entry& chosenEntry, EasyFsa&) {
    if (chosenEntry.Appearances == nullptr) return;
    // Looked up on first use: the choice is made while the character is still being created.
    if (_selector == nullptr) {
        Character* character = nullptr;
        ValidationExtensions::RequireInParent(this, character);
        ValidationExtensions::RequireInChildren(character, _selector);
    }
    _selector->Select(chosenEntry.Appearances->RandomAppearance());
}

}  // namespace game
