/*
 * Raises OnFootstep for a "Footstep" animation event or a direct call, while enabled.
 */
#include "Plugins/App/Characters/Visuals/FootstepEvent.h"

namespace game {

void FootstepEvent::Footstep() {
    if (_enabled) OnFootstep.Raise(*this);
}

void FootstepEvent::OnAnimationEvent(std::string_view eventName) {
    if (eventName == "Footstep") Footstep();
}

}  // namespace game
