/*
 * Answers for one target even when pointers are null: no person counts as dead, no marker as
 * hidden.
 */
#include "Scripts/Missions/Kinds/KillingTarget.h"

#include "Plugins/App/Characters/Character.h"
#include "Scripts/Missions/Kinds/MissionTargetMarker.h"

namespace game {

bool KillingTarget::IsAlive() const {
    return person != nullptr && person->IsAlive();
}

bool KillingTarget::TargetMarkerIsVisible() const {
    return marker != nullptr && marker->IsVisible();
}

}  // namespace game
