#pragma once

#include "Plugins/App/Shared/Conditions/ICondition.h"

namespace game {

// Asks for the arms layer (aiming, reloading) while met.
class IArmsLayerCondition : public ICondition<> {};

}  // namespace game
