#pragma once

#include "Plugins/App/Shared/Conditions/ICondition.h"

namespace game {

// All of them must hold for the IK to touch the chest at all.
class ILookAtCondition : public ICondition<> {};

}  // namespace game
