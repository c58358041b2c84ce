#pragma once

#include "Plugins/App/Shared/Conditions/ICondition.h"

namespace game {

// All of them must hold for the animation to move the character.
class IRootMotionCondition : public ICondition<> {};

}  // namespace game
