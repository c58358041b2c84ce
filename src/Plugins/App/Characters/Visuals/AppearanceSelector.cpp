/*
 * Switches a person to a look. The first Select gathers the animator, variants and handlers, and
 * later calls reuse those lists, so variants added afterwards are not seen.
 */
#include "Plugins/App/Characters/Visuals/AppearanceSelector.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Visuals/Appearance.h"
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/Characters/Visuals/IAppearanceHandler.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void AppearanceSelector::Initialize() {
    // Variants and voices are fixed from the first choice on.
    ValidationExtensions::Require(this, _animator);
    // Variants after the first are built inactive, so this search has to reach inactive objects as
    // well.
    GetGameObject().GetComponentsInChildren(_appearances, true);
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    character->GetGameObject().GetComponentsInChildren(_handlers);
    _initialized = true;
}

void AppearanceSelector::Select(const AppearanceConfig& config) {
    if (!_initialized) Initialize();
    _animator->SetController(config.Animator());
    bool shown = false;
    for (Appearance* appearance : _appearances) {
        // Compared by address: an equal copy of a config matches nothing. Once one variant is
        // shown, a second one with the same config stays hidden.
        const bool show = !shown && appearance->Config() == &config;
        appearance->GetGameObject().SetActive(show);
        shown = shown || show;
    }
    for (IAppearanceHandler* handler : _handlers) handler->Set(config);
}

}  // namespace game
