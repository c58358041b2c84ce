/*
 * Sets the animator's death flag and fall variant from the direction of the killing hit, and
 * resets the animator on initialization.
 */
#include "Plugins/App/Animations/CharacterDeathAnimation.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Shared/VectorExt.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"

#include <glm/geometric.hpp>

namespace game {

void CharacterDeathAnimation::Awake() {
    Character_OnDied_Base::Awake();
    CharacterLookup::RequireUnder(this, _animator);
}

void CharacterDeathAnimation::OnDied(const DangerArgs& dangerArgs) {
    const glm::vec3 forward = VectorExt::ToDirectionWithoutY(GetCharacter().GetTransform().Forward());
    const glm::vec3 hit = VectorExt::ToDirectionWithoutY(dangerArgs.Direction);
    // Both directions are flattened first, so height plays no part. A positive dot means the hit
    // travels the way the character faces; exactly sideways gives 0 and counts as from the front.
    const bool fromBehind = glm::dot(forward, hit) > 0.0f;
    _animator->SetBool(animator_ids::Dead, true);
    _animator->SetFloat(animator_ids::DeathVariant, fromBehind ? _forwardVariant : _backVariant);
}

void CharacterDeathAnimation::Initialize() {
    // Enabled again, an animator starts from its default states and parameters.
    if (!_animator->Enabled()) return;
    // An animator that was already off is not switched on here.
    _animator->SetEnabled(false);
    _animator->SetEnabled(true);
}

}  // namespace game
