/*
 * Fires one round as several rays, each turned by its own share of a random rotation.
 */
#include "Plugins/App/Weapons/Shotgun.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Util/RandomGenerator.h"

#include <string>

namespace game {

Shotgun::Shotgun(const Settings& settings, int shots, float spread)
    : Gun(settings), _shots(shots), _spread(spread) {
    // SingleShotDamage divides by this count, so zero must not get through.
    if (_shots < 1)
        throw engine::ArgumentOutOfRangeException("shots", "A shotgun fires at least one pellet.",
                                                  std::to_string(shots));
}

void Shotgun::TryHitTarget(const glm::quat& extraRotation) {
    engine::RandomGenerator& random = GetWorld().GetRandom();
    for (int i = 0; i < _shots; ++i) {
        // A spread of 0 leaves the pellet on the aim; 1 gives it the whole random rotation.
        const glm::quat spread = engine::Slerp(engine::kIdentityRotation, random.RandomRotation(), _spread);
        CastRay(spread * extraRotation);
    }
}

}  // namespace game
