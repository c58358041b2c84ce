#pragma once

#include <span>

namespace game {

// The combo ring's arithmetic, apart from the widgets. Thresholds are the combo table's kill
// streaks, lowest first.
struct ComboFill {
    // 0 with no kills; full on a threshold or past the last; otherwise the share of the way from
    // the threshold below (0 when none) to the one above.
    static float Target(int kills, std::span<const int> thresholds);

    // One frame's move by `step`: towards a target above without passing it; from at or past it
    // (a threshold was crossed) on upwards, round to 0 past 1, so the ring closes before it fills
    // the next segment.
    static float Advance(float current, float target, float step);

    static bool Same(float a, float b);
};

}  // namespace game
