#pragma once

#include "Plugins/App/Shared/Conditions/ICondition.h"

namespace game {

// Whether a character's collider should be switched on now.
class IColliderCondition : public ICondition<> {};

}  // namespace game
