/*
 * Seats the person of its own object in Start, and throws if it has no passenger component or the
 * seat turns it down.
 */
#include "Plugins/App/Loader/SeatedAtStart.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"

namespace game {

void SeatedAtStart::Start() {
    auto* passenger = GetGameObject().GetComponentInChildren<CharacterInVehicle>();
    if (passenger == nullptr) throw engine::InvalidOperationException("The person cannot use cars.");
    if (!passenger->Enter(_seat)) throw engine::InvalidOperationException("The seat refused the person.");
    // Has to follow a successful Enter, as it declares that entering over.
    passenger->OnFinishedEntering();
}

}  // namespace game
