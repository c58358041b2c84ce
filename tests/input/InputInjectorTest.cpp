/*
 * Checks the pointer gestures that InputInjector plays into an Input. The injector runs a callback
 * once per frame, and here that callback calls BeginFrame and then notes what a game would see in
 * that frame. The gesture calls return after their last frame, so the collected lists can be
 * compared right away.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/InputInjector.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <vector>

namespace {

using engine::Input;

TEST(InputInjector, PinchSpreadsTwoFingersEvenlyAndLiftsBoth) {
    Input input;
    std::vector<float> spacing;
    std::vector<std::size_t> pressed;
    engine::InputInjector injector(input, [&] {
        input.BeginFrame();
        std::size_t down = 0;
        for (const auto& p : input.Pointers()) {
            // A lifted finger is still listed for one frame with the phase Ended, so it must not
            // count as pressed.
            down += p.phase != engine::PointerPhase::Ended ? 1 : 0;
        }
        pressed.push_back(down);
        if (input.Pointers().size() == 2) {
            spacing.push_back(glm::distance(input.Pointers()[0].position, input.Pointers()[1].position));
        }
    });
    injector.Pinch({400, 300}, 100, 200, 4);
    // Four steps from 100 to 200 add 25 each. The sixth reading is the release frame: both fingers
    // are still listed 200 apart, but none is pressed.
    EXPECT_EQ(spacing, (std::vector<float>{100, 125, 150, 175, 200, 200}));
    EXPECT_EQ(pressed, (std::vector<std::size_t>{2, 2, 2, 2, 2, 0}));
}

TEST(InputInjector, DragMovesOneFingerAFrameAndTapTakesTwoFrames) {
    Input input;
    std::vector<glm::vec2> positions;
    int frames = 0;
    engine::InputInjector injector(input, [&] {
        input.BeginFrame();
        ++frames;
        for (const auto& e : input.PointerEvents()) positions.push_back(e.position);
    });
    const std::vector<glm::vec2> path = {{0, 0}, {10, 0}, {20, 5}};
    injector.Drag(path, 3);
    EXPECT_EQ(frames, 4);  // down, two moves, up
    // The release reports the last point again, hence the second {20, 5}.
    EXPECT_EQ(positions, (std::vector<glm::vec2>{{0, 0}, {10, 0}, {20, 5}, {20, 5}}));
    injector.Tap({5, 5});
    EXPECT_EQ(frames, 6);
}

}  // namespace
