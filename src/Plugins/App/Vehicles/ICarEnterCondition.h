#pragma once

#include "Plugins/App/Shared/Conditions/ICondition.h"

namespace game {

// A precondition for getting into a car.
class ICarEnterCondition : public ICondition<> {};

}  // namespace game
