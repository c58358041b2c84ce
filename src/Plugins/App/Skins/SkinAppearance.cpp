/*
 * Subscribes to the skin set while enabled and passes its active skin to the appearance selector.
 */
#include "Plugins/App/Skins/SkinAppearance.h"

#include "Plugins/App/Characters/Visuals/AppearanceSelector.h"
#include "Plugins/App/Skins/ISkinSet.h"
#include "Plugins/Validation/SceneCache.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void SkinAppearance::OnEnable() {
    if (_appearanceSelector == nullptr) ValidationExtensions::RequireInChildren(this, _appearanceSelector);
    if (_skinSet == nullptr) SceneCache::RequireAnywhereCached(this, _skinSet);
    _onUpdated = _skinSet->Updated().Subscribe([this] { Dress(); }, this);
    // Changes made while disabled were missed, so dress now instead of waiting for the next event.
    Dress();
}

void SkinAppearance::OnDisable() {
    _skinSet->Updated().Unsubscribe(_onUpdated);
}

void SkinAppearance::Dress() {
    _appearanceSelector->Select(_skinSet->GetActive());
}

}  // namespace game
