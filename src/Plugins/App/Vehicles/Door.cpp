/*
 * Turns an opening fraction into leaf rotations, blended from the closed rotations that Awake
 * records, and then reports a crossing of the closed threshold.
 */
#include "Plugins/App/Vehicles/Door.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"

namespace game {

void Door::Awake() {
    _closedRotations.reserve(_transforms.size());
    for (engine::Transform* leaf : _transforms) {
        if (leaf == nullptr) throw engine::ArgumentNullException("transforms", "A door leaf is not set.");
        _closedRotations.push_back(leaf->LocalRotation());
    }
}

void Door::SetOpen(float value) {
    const glm::quat swing = engine::AngleAxis(_settings.openExtraAngle, engine::kUp);
    // Until Awake has recorded the closed rotations, the second bound keeps the loop from turning
    // a leaf.
    for (std::size_t i = 0; i < _transforms.size() && i < _closedRotations.size(); ++i) {
        const glm::quat& closed = _closedRotations[i];
        // With the swing on the left the leaf turns about its parent's axis, not its own; at 50
        // degrees a value of 0.5 gives 25.
        _transforms[i]->SetLocalRotation(engine::Slerp(closed, swing * closed, value));
    }
    // The new value is stored before the events, so a listener that calls GetOpen sees it. With a
    // threshold of 0.01, going from 0 to 0.5 raises Opened, 0.5 to 0.8 raises nothing, and 0.8 to
    // 0 raises Closed.
    const float old = _value;
    _value = value;
    if (value > _settings.closedThreshold && old <= _settings.closedThreshold) _opened.Raise();
    if (old > _settings.closedThreshold && value <= _settings.closedThreshold) _closed.Raise();
}

}  // namespace game
