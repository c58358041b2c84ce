/*
 * Clips a segment against the three slabs of an origin-centred box to find how far along, and
 * through which face, it enters.
 */
#include "Engine/Physics/Internal/RayBox.h"

#include <cmath>
#include <utility>

namespace engine::detail {

bool SegmentEntersBox(const btVector3& from, const btVector3& along, const btVector3& halfExtents,
                      float& fraction, btVector3& normal) {
    // An entry behind the start stays negative and is refused at the end; leave starts at 1, so a
    // box beyond the segment's end fails.
    float enter = -1.0f;
    float leave = 1.0f;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis];
        const float step = along[axis];
        const float half = halfExtents[axis];
        if (step == 0.0f) {
            if (std::abs(start) > half) return false;  // runs beside the slab
            continue;
        }
        float near = (-half - start) / step;
        float far = (half - start) / step;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        if (far < leave) leave = far;
        if (enter > leave) return false;
    }
    // Starting inside (or running inside a face) is not entering.
    if (enterAxis < 0 || enter < 0.0f) return false;
    fraction = enter;
    normal = btVector3(0, 0, 0);
    // The normal faces back against the motion: from x = -3 along +4 with half 1, fraction is 0.5
    // and normal is -x.
    normal[enterAxis] = along[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

}  // namespace engine::detail
