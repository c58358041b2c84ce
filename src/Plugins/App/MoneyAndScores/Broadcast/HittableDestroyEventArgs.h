#pragma once

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/MoneyAndScores/Types/TargetType.h"

namespace game {

class IHittable;

// One destruction. Hittable is valid for the length of the call that delivers the record.
struct HittableDestroyEventArgs {
    IHittable* Hittable = nullptr;
    game::DangerArgs DangerArgs;
    game::TargetType TargetType = game::TargetType::Citizen;
};

}  // namespace game
