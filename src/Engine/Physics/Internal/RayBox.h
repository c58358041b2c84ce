#pragma once

#include <LinearMath/btVector3.h>

namespace engine::detail {

// Where a segment from `from` along `along` (the whole length, not a unit) enters an axis-aligned
// box centred at the origin: the fraction of the segment and the face's outward normal. False
// when it misses, or starts inside or on the far side of a face it runs along.
bool SegmentEntersBox(const btVector3& from, const btVector3& along, const btVector3& halfExtents,
                      float& fraction, btVector3& normal);

}  // namespace engine::detail
