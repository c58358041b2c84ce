#include "Plugins/App/Weapons/Gun_OnShot_Base.h"

#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/Validation/ComponentValidationErrors.h"

#include "Engine/Core/GameObject.h"

namespace game {

void Gun_OnShot_Base::Construct() {
    if (_constructed) return;
    // The gun's object may still be inactive: the arsenal wires its weapons before showing them.
    _gun = GetComponentInParent<game::Gun>(true);
    if (_gun == nullptr) throw ParentComponentValidationError(*this, engine::Type::Of<game::Gun>());
    OnConstruct();
    _constructed = true;
}

void Gun_OnShot_Base::OnEnable() {
    _onShot = _gun->Shot().Subscribe([this](game::Gun&, const glm::vec3& origin,
                                            const glm::vec3& direction) { OnShot(origin, direction); },
                                     this);
}

void Gun_OnShot_Base::OnDisable() {
    _gun->Shot().Unsubscribe(_onShot);
}

}  // namespace game
