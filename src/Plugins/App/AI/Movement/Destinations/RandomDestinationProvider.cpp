/*
 * Answers with a random point on a fixed circle: OnEnable records the centre, and
 * TryGetDestination draws an angle and always succeeds, so a provider asked after this one would
 * never get its turn.
 */
#include "Plugins/App/AI/Movement/Destinations/RandomDestinationProvider.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Util/RandomGenerator.h"

#include <cmath>

namespace game {

void RandomDestinationProvider::OnEnable() {
    _initialPosition = GetTransform().Position();
}

bool RandomDestinationProvider::TryGetDestination(glm::vec3& destination) {
    constexpr float kFullTurn = 6.2831855f;
    const float angle = GetWorld().GetRandom().Range(0.0f, kFullTurn);
    // The angle turns in the horizontal plane and the height stays that of the centre: angle 0
    // with radius 35 gives the point 35 further along x.
    destination = {_initialPosition.x + _radius * std::cos(angle), _initialPosition.y,
                   _initialPosition.z + _radius * std::sin(angle)};
    return true;
}

}  // namespace game
