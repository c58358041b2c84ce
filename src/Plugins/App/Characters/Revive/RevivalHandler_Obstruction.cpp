/*
 * Checks, once a revival has reset the character, whether his spot is blocked, and if so moves him
 * to a free one. Awake caches the transform and physics world the search needs; OnPostRevive
 * proposes points and ObstructedAt judges each. The first free point wins, so the order of
 * radiiToCheck decides which ring is preferred.
 */
#include "Plugins/App/Characters/Revive/RevivalHandler_Obstruction.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>

namespace game {

void RevivalHandler_Obstruction::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    _transform = &character->GetTransform();
    _physics = engine::PhysicsWorld::Find(GetWorld());
    if (_physics == nullptr) throw engine::InvalidOperationException("The world has no physics.");
}

bool RevivalHandler_Obstruction::ObstructedAt(glm::vec3 origin, glm::vec3 position) const {
    // Both ends are raised by the radius so that the probe sphere rests on the point instead of
    // being centred on it.
    const glm::vec3 from = origin + engine::kUp * _settings.radius;
    const glm::vec3 to = position + engine::kUp * _settings.radius;
    const float distance = glm::distance(from, to);
    // A cast without a direction reports nothing, so the spot itself is tested by overlap.
    if (distance <= 1e-5f) {
        std::array<engine::Collider*, 1> overlaps{};
        return _physics->OverlapSphere(to, _settings.radius, overlaps, _settings.obstructionMask, false) > 0;
    }
    const glm::vec3 direction = (to - from) / distance;
    // For a spot 0.5 away and a radius of 1 both casts run 1.5, so the thin ray also covers the
    // probe's far side at the goal.
    const float length = distance + _settings.radius;
    engine::RaycastHit hit;
    if (_physics->Raycast(from, direction, hit, length, _settings.obstructionMask, false)) return true;
    return _physics->SphereCast(from, _settings.radius, direction, hit, length, _settings.obstructionMask,
                                false);
}

void RevivalHandler_Obstruction::OnPostRevive() {
    const glm::vec3 origin = _transform->Position() + engine::kUp;
    if (!ObstructedAt(origin, origin)) return;
    for (const float radius : _settings.radiiToCheck) {
        for (int step = 0; step < 8; ++step) {
            // Eight steps of 45 degrees make a full ring: step 2 is 90 degrees, which at radius
            // 0.5 shifts the candidate by 0.5 along z.
            const float angle = glm::radians(45.0f * float(step));
            const glm::vec3 candidate =
                origin + glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
            if (!ObstructedAt(origin, candidate)) {
                _transform->SetPosition(candidate);
                return;
            }
        }
    }
    // The origin is already one kUp above the character, so the default offset puts him two above
    // where he lay.
    _transform->SetPosition(origin + _settings.fallbackOffset);
    engine::log::Warning(Name(), "Not found");
}

}  // namespace game
