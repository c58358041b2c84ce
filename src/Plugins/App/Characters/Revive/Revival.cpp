/*
 * Runs a revival in a fixed order over two lists that Awake gathers once. Handlers prepare before
 * the reset and mend after it, and the event comes last, so its listeners see the finished state.
 */
#include "Plugins/App/Characters/Revive/Revival.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Revive/IRevivalHandler.h"
#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"

namespace game {

void Revival::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    // Initializables are sought from the character down, handlers only from this object down.
    // Components added later are in neither list.
    _character->GetGameObject().GetComponentsInChildren(_initializables);
    GetGameObject().GetComponentsInChildren(_handlers);
}

void Revival::Revive() {
    for (IRevivalHandler* handler : _handlers) handler->OnPreRevive();
    // Every component runs its disable and enable hooks: glue subscribes again, the team is back.
    engine::GameObject& character = _character->GetGameObject();
    character.SetActive(false);
    character.SetActive(true);
    for (IInitializable* initializable : _initializables) initializable->Initialize();
    for (IRevivalHandler* handler : _handlers) handler->OnPostRevive();
    _revived.Raise(*this);
}

}  // namespace game
