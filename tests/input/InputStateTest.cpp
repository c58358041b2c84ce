/*
 * Checks how Input turns pushed events into the state a game reads. Push only queues an event for
 * these tests' purposes; readings are taken after BeginFrame, which starts a new frame and ends
 * one-frame signals such as key down, key up and wheel motion. Held keys, stick values and
 * pointers carry over from frame to frame until an event changes them. The tests cover axes,
 * gamepad aliases, touch and mouse pointers, and events with numbers that are not finite.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;

// The fields are type, code, pointer id, position and value; a key uses only the first two.
InputEvent Key(KeyCode key, bool down) {
    return {down ? InputEventType::KeyDown : InputEventType::KeyUp, static_cast<int>(key), 0, {}, 0.0f};
}
InputEvent Pad(GamepadButton button, bool down) {
    return {down ? InputEventType::GamepadDown : InputEventType::GamepadUp,
            static_cast<int>(button),
            0,
            {},
            0.0f};
}
// A stick reading travels in the last field, and the code field says which axis it belongs to.
InputEvent Stick(GamepadAxis axis, float value) {
    return {InputEventType::GamepadAxisMotion, static_cast<int>(axis), 0, {}, value};
}

TEST(InputAxes, KeysGiveMinusOneZeroOrOne) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
    };
    const std::vector<Case> cases = {
        {{}, 0.0f, 0.0f},
        {{KeyCode::D}, 1.0f, 0.0f},
        {{KeyCode::A}, -1.0f, 0.0f},
        {{KeyCode::LeftArrow}, -1.0f, 0.0f},
        {{KeyCode::W}, 0.0f, 1.0f},
        {{KeyCode::DownArrow}, 0.0f, -1.0f},
        {{KeyCode::A, KeyCode::D}, 0.0f, 0.0f},           // opposite keys cancel
        {{KeyCode::A, KeyCode::LeftArrow}, -1.0f, 0.0f},  // two keys of one side do not add up
        {{KeyCode::W, KeyCode::RightArrow}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // A new Input for each case, because keys pushed for one case would otherwise still be
        // held in the next.
        Input input;
        for (KeyCode key : c.held) input.Push(Key(key, true));
        input.BeginFrame();
        EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(input.GetAxis("Vertical"), c.vertical) << c.held.size();
        EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
    }
}

TEST(InputAxes, StickAppliesDeadZoneAndKeysWin) {
    Input input;
    // 0.1 lies inside the dead zone of 0.2, so it reads as exactly 0.
    input.Push(Stick(GamepadAxis::LeftX, 0.1f));
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);

    input.Push(Stick(GamepadAxis::LeftX, 0.6f));
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.5f);  // (0.6 - 0.2) / 0.8
    // The raw reading gives the full 1 where the smoothed-out axis gives 0.5 for the same stick
    // position.
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);

    // The stick still stands at 0.6. The result is -1 and not -0.5, so a held key replaces the
    // stick and is not added to it.
    input.Push(Key(KeyCode::A, true));
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);

    input.Push(Stick(GamepadAxis::LeftY, -1.0f));
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis("Vertical"), -1.0f);
}

TEST(InputGamepad, ButtonDownLastsOneFrameAndAnyAxisCanHaveTheDeadZone) {
    Input input;
    input.Push(Pad(GamepadButton::X, true));
    input.Push(Stick(GamepadAxis::RightX, -0.15f));
    input.Push(Stick(GamepadAxis::RightY, 0.6f));
    input.BeginFrame();
    EXPECT_TRUE(input.GetGamepadButtonDown(GamepadButton::X));
    EXPECT_FALSE(input.GetGamepadButtonDown(GamepadButton::B));
    // The dead zone works on the size of the value: -0.15 is within 0.2 of the centre and reads as
    // 0.
    EXPECT_EQ(input.GetGamepadAxisDeadZoned(GamepadAxis::RightX), 0.0f);
    EXPECT_FLOAT_EQ(input.GetGamepadAxisDeadZoned(GamepadAxis::RightY), 0.5f);
    // The plain getter returns the value as pushed, without the dead zone or its rescaling.
    EXPECT_FLOAT_EQ(input.GetGamepadAxis(GamepadAxis::RightY), 0.6f);
    // No event is pushed before this frame, so the press is no longer new, but the button is still
    // held.
    input.BeginFrame();
    EXPECT_FALSE(input.GetGamepadButtonDown(GamepadButton::X));
    EXPECT_TRUE(input.GetGamepadButton(GamepadButton::X));
}

TEST(InputKeys, DownAndUpLastOneFrameAndBothShowForATapInsideOneFrame) {
    Input input;
    input.Push(Key(KeyCode::E, true));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::E));
    EXPECT_TRUE(input.GetKey(KeyCode::E));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::E));
    EXPECT_TRUE(input.GetKey(KeyCode::E));
    input.Push(Key(KeyCode::E, false));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::E));
    EXPECT_FALSE(input.GetKey(KeyCode::E));

    // Press and release arrive before the same BeginFrame. Both one-frame signals must show, or a
    // quick tap would be lost, while the key no longer counts as held.
    input.Push(Key(KeyCode::Space, true));
    input.Push(Key(KeyCode::Space, false));
    input.BeginFrame();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.GetButton("Jump"));
}

// Gamepad buttons stand in for keys: Y for E, A for the jump button, the stick press for LeftShift
// and the left pad direction for the horizontal axis. A key with two sources is released only when
// both have let go.
TEST(InputKeys, GamepadAliasesHoldKeysAlongsideTheKeyboard) {
    Input input;
    input.Push(Pad(GamepadButton::Y, true));
    input.Push(Key(KeyCode::E, true));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::E));
    // Letting go of Y must not report E as released while the keyboard holds it; the release comes
    // with the keyboard event below.
    input.Push(Pad(GamepadButton::Y, false));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(KeyCode::E)) << "the keyboard still holds E";
    EXPECT_FALSE(input.GetKeyUp(KeyCode::E));
    input.Push(Key(KeyCode::E, false));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::E));

    input.Push(Pad(GamepadButton::A, true));
    input.Push(Pad(GamepadButton::LeftStick, true));
    input.Push(Pad(GamepadButton::DpadLeft, true));
    input.BeginFrame();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
}

// A misspelled name throws, so it cannot pass for an input that is simply at rest.
TEST(InputNames, UnknownAxisOrButtonIsAnArgumentError) {
    Input input;
    EXPECT_THROW(input.GetAxis("Sideways"), engine::ArgumentException);
    EXPECT_THROW(input.GetButton("Fly"), engine::ArgumentException);
}

TEST(InputPointers, TouchesAndMouseKeepTheirOwnIdsAndPhases) {
    Input input;
    // This finger and the mouse both carry the id 0 in their events, yet they must become separate
    // pointers.
    input.Push({InputEventType::TouchDown, 0, 0, {10, 10}, 0});
    input.Push({InputEventType::TouchDown, 0, 1, {50, 50}, 0});
    input.Push({InputEventType::MouseDown, 0, 0, {5, 5}, 0});
    input.BeginFrame();
    ASSERT_EQ(input.Pointers().size(), 3u);
    // Two touches give one event each, and the mouse press gives a move and a press.
    EXPECT_EQ(input.PointerEvents().size(), 4u);  // mouse moved to its press position first
    EXPECT_TRUE(input.GetMouseButtonDown(engine::MouseButton::Left));

    input.Push({InputEventType::TouchMove, 0, 1, {60, 55}, 0});
    input.Push({InputEventType::TouchUp, 0, 0, {10, 10}, 0});
    input.BeginFrame();
    const auto pointers = input.Pointers();
    ASSERT_EQ(pointers.size(), 3u);
    // The order of the list stays as the pointers arrived: first finger, second finger, mouse.
    EXPECT_EQ(pointers[0].phase, engine::PointerPhase::Ended);
    EXPECT_EQ(pointers[1].phase, engine::PointerPhase::Moved);
    // The second finger went from (50, 50) to (60, 55).
    EXPECT_EQ(pointers[1].delta, glm::vec2(10, 5));
    EXPECT_EQ(pointers[2].phase, engine::PointerPhase::Stationary);

    input.BeginFrame();
    EXPECT_EQ(input.Pointers().size(), 2u) << "released pointers leave after one frame";
}

// A captured mouse has no position: its motion sums within a frame and moves no pointer.
TEST(InputPointers, CapturedMouseMotionSumsWithinAFrameAndMovesNoPointer) {
    Input input;
    input.Push({InputEventType::MouseMove, 0, 0, {100, 50}, 0});
    input.BeginFrame();
    input.Push({InputEventType::MouseDelta, 0, 0, {3, -1}, 0});
    input.Push({InputEventType::MouseDelta, 0, 0, {2, 4}, 0});
    input.BeginFrame();
    // The two motions add up to (3 + 2, -1 + 4), while the position stays where the last MouseMove
    // put it.
    EXPECT_EQ(input.MouseDelta(), glm::vec2(5, 3));
    EXPECT_EQ(input.MousePosition(), glm::vec2(100, 50));
    EXPECT_TRUE(input.PointerEvents().empty());
    // The sum starts again at zero with each frame, so motion is not counted twice.
    input.BeginFrame();
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0, 0));
}

TEST(InputPointers, WheelSumsWithinAFrame) {
    Input input;
    input.Push({InputEventType::MouseWheel, 0, 0, {0, 1}, 0});
    input.Push({InputEventType::MouseWheel, 0, 0, {0, 2}, 0});
    input.BeginFrame();
    // Both wheel events fall in one frame, so 1 and 2 are read together as 3.
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0, 3));
    input.BeginFrame();
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0, 0));
}

// A device or script that sends NaN or infinity must not poison the mouse, the pointers or the
// sticks: such events are dropped and the last good reading stays.
TEST(InputEvents, NonFiniteEventsAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Input input;
    input.Push({InputEventType::MouseMove, 0, 0, {100, 200}, 0});
    input.Push(Stick(GamepadAxis::LeftX, 0.5f));
    input.BeginFrame();
    // With the dead zone of 0.2 this is (0.5 - 0.2) / 0.8, or about 0.375; it is kept to show
    // later that the bad stick event changed nothing.
    const float stick = input.GetAxis("Horizontal");
    ASSERT_GT(stick, 0.0f);
    // One bad component is enough to drop an event: the first two moves each hold one finite
    // coordinate, and neither may be applied in part.
    for (const InputEvent& bad : std::vector<InputEvent>{
             {InputEventType::MouseMove, 0, 0, {nan, 200}, 0},
             {InputEventType::MouseMove, 0, 0, {100, -inf}, 0},
             {InputEventType::MouseWheel, 0, 0, {0, inf}, 0},
             {InputEventType::TouchDown, 0, 3, {nan, nan}, 0},
             Stick(GamepadAxis::LeftX, nan),
         })
        input.Push(bad);
    input.BeginFrame();
    EXPECT_EQ(input.MousePosition(), glm::vec2(100, 200));
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0, 0));
    // The touch at a NaN position must not create a pointer, and the earlier mouse move without a
    // press lists none either.
    EXPECT_EQ(input.Pointers().size(), 0u);
    EXPECT_EQ(input.GetAxis("Horizontal"), stick);
}

}  // namespace
