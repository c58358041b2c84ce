#pragma once

#include "Plugins/App/Shared/Conditions/ICondition.h"

namespace game {

// A precondition for using any weapon of an arsenal.
class IWeaponUseCondition : public ICondition<> {};

}  // namespace game
