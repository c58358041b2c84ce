#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class AppearanceSelector;
class ISkinSet;

// Dresses the player in the worn skin whenever it is enabled, and again each time the skin set
// changes, so a skin put on in the shop shows at once.
class SkinAppearance final : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Dress();

    AppearanceSelector* _appearanceSelector = nullptr;
    ISkinSet* _skinSet = nullptr;
    engine::SubscriptionId _onUpdated;
};

}  // namespace game
