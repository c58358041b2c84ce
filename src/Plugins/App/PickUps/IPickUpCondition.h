#pragma once

#include "Plugins/App/Shared/Conditions/ICondition.h"

namespace game {

// Must hold for the player to pick anything up.
class IPickUpCondition : public ICondition<> {};

}  // namespace game
