/*
 * Checks the on-screen touch controls, first as plain stick geometry and then as whole controls in
 * a headless world. The geometry tests call free functions with a finger offset and a radius. The
 * others build pads on a canvas, push touch events into the input system and run frames of 1/60 s,
 * after which they read the controls' values, UI positions or event counts. Elapsed time is
 * therefore a number of frames, and a touch has to be followed by a frame before its effect can be
 * checked.
 */
#include "Plugins/App/Controls/DoubleClick.h"
#include "Plugins/App/Controls/HoldButton.h"
#include "Plugins/App/Controls/JoystickBase.h"
#include "Plugins/App/Controls/StickTravel.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(StickTravel, TheKnobFollowsTheFingerWithinTheRadius) {
    struct Case {
        const char* name;
        glm::vec2 finger;
        glm::vec2 deflection;
    };
    // Expected deflections are the knob's offset divided by the radius of 60. Inside the radius
    // (30, -15) gives (0.5, -0.25). Beyond it the direction is kept and the length cut: (180, 240)
    // is 300 long, so the knob stops at (36, 48), which is (0.6, 0.8).
    const Case cases[] = {
        {"centre", {0.0f, 0.0f}, {0.0f, 0.0f}},
        {"inside", {30.0f, -15.0f}, {0.5f, -0.25f}},
        {"at the radius", {0.0f, 60.0f}, {0.0f, 1.0f}},
        {"beyond, straight", {-150.0f, 0.0f}, {-1.0f, 0.0f}},
        {"beyond, slanted", {180.0f, 240.0f}, {0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        const glm::vec2 knob = game::PlaceStick(c.finger, 60.0f);
        const glm::vec2 deflection = game::StickDeflection(knob, 60.0f);
        EXPECT_NEAR(deflection.x, c.deflection.x, 1e-5f) << c.name;
        EXPECT_NEAR(deflection.y, c.deflection.y, 1e-5f) << c.name;
    }
}

TEST(StickTravel, AKnobPlacedOnItsHingeHasNoTravelAndIsRejected) {
    // The radius is the knob's distance from its hinge, here a 3-4-5 triangle scaled by ten. At
    // distance zero there is no radius to divide a deflection by, hence the exception.
    EXPECT_FLOAT_EQ(game::StickTravelRadius({30.0f, 40.0f}), 50.0f);
    EXPECT_THROW(game::StickTravelRadius({0.0f, 0.0f}), engine::ArgumentOutOfRangeException);
}

// Keeps what the base writes, as a control of its own would.
class RecordingJoystick : public game::JoystickBase {
public:
    RecordingJoystick(engine::UiElement* rect, engine::UiElement* hinge, engine::UiElement* stick,
                      bool fixHinge)
        : JoystickBase(rect, hinge, stick, {1.5f, 1.5f}), _fixHinge(fixHinge) {}
    float Horizontal() const override { return _horizontal; }
    float Vertical() const override { return _vertical; }
    // Counts presses the base accepts; a further finger on a held pad must leave it unchanged.
    int presses = 0;

protected:
    void SetHorizontal(float value) override { _horizontal = value; }
    void SetVertical(float value) override { _vertical = value; }
    bool FixHinge() const override { return _fixHinge; }
    void OnPress(const engine::PointerEventData&) override { ++presses; }

private:
    bool _fixHinge;
    float _horizontal = 0.0f;
    float _vertical = 0.0f;
};

// Two 300 x 300 pads on a 1280 x 720 screen, the left one floating, the right one fixed; knobs
// placed 50 units from their hinges.
class TouchControls : public ::testing::Test {
protected:
    struct Pad {
        engine::Image* area;
        engine::Image* hinge;
        engine::Image* stick;
    };

    // The switch is static rather than part of this fixture's world, so the destructor has to turn
    // it off again for tests that run later.
    TouchControls() { engine::World::SetRethrowExceptions(true); }
    ~TouchControls() override { engine::World::SetRethrowExceptions(false); }

    Pad MakePad(glm::vec2 centre, glm::vec2 stickAt = {50.0f, 0.0f}) {
        auto& area = canvas.AddChild<engine::Image>("Pad");
        // Both anchors sit in the canvas corner, so the centre is given in the same coordinates as
        // the touches pushed by the tests.
        area.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        area.SetAnchoredPosition(centre);
        area.SetSizeDelta({300.0f, 300.0f});
        auto& hinge = area.AddChild<engine::Image>("Hinge");
        // Hinge and knob lie on top of the pad. As raycast targets they would catch touches meant
        // for the pad the control listens to.
        hinge.SetRaycastTarget(false);
        auto& stick = hinge.AddChild<engine::Image>("Stick");
        stick.SetRaycastTarget(false);
        // This placement decides the joystick's travel: 50 units by default, while (0, 0) yields a
        // joystick that cannot be made.
        stick.SetAnchoredPosition(stickAt);
        return {&area, &hinge, &stick};
    }
    RecordingJoystick& AddJoystick(const Pad& pad, bool fixHinge) {
        return world.CreateGameObject("Joystick")
            .AddComponent<RecordingJoystick>(pad.area, pad.hinge, pad.stick, fixHinge);
    }
    void Touch(engine::InputEventType type, int finger, glm::vec2 at) {
        input.GetInput().Push(engine::InputEvent{.type = type, .pointerId = finger, .position = at});
    }
    void Frame() { world.RunFrame(1.0f / 60.0f); }

    // Declaration order matters: the input and UI systems are built on the world and the canvas
    // comes from the UI system, so each must follow what it uses.
    engine::World world{engine::WorldOptions{.headless = true}};
    engine::InputSystem input{world};
    engine::UiSystem ui{world};
    engine::Canvas& canvas = ui.CreateCanvas("Test");
};

TEST_F(TouchControls, AJoystickWhoseKnobSitsOnItsHingeIsRejectedWhenMade) {
    const Pad pad = MakePad({200.0f, 200.0f}, {0.0f, 0.0f});
    EXPECT_THROW(AddJoystick(pad, false), engine::ArgumentOutOfRangeException);
}

TEST_F(TouchControls, TwoFingersHoldTwoJoysticksAndAThirdFingerChangesNothing) {
    const Pad left = MakePad({200.0f, 200.0f});
    const Pad right = MakePad({1000.0f, 200.0f});
    RecordingJoystick& move = AddJoystick(left, false);
    RecordingJoystick& aim = AddJoystick(right, true);
    Frame();
    // The travel is measured from the knob's initial placement, before the knob is moved back onto
    // its hinge.
    EXPECT_FLOAT_EQ(move.StickMaxOffset(), 50.0f);
    EXPECT_EQ(left.stick->AnchoredPosition(), glm::vec2(0.0f)) << "the knob rests on its hinge";

    // The floating hinge comes to the finger; the fixed one stays in the middle of its pad.
    Touch(engine::InputEventType::TouchDown, 0, {150.0f, 120.0f});
    Touch(engine::InputEventType::TouchDown, 1, {1000.0f, 200.0f});
    Frame();
    EXPECT_TRUE(move.IsHeld());
    EXPECT_TRUE(aim.IsHeld());
    // The hinge position is relative to the pad's centre: (150, 120) - (200, 200) = (-50, -80).
    EXPECT_EQ(left.hinge->AnchoredPosition(), glm::vec2(-50.0f, -80.0f));
    EXPECT_EQ(right.hinge->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(left.area->SizeDelta(), glm::vec2(450.0f)) << "a held pad grows";

    // Finger 0 goes 25 up from where it came down (half way), finger 1 far to the left (all the way).
    Touch(engine::InputEventType::TouchMove, 0, {150.0f, 145.0f});
    Touch(engine::InputEventType::TouchMove, 1, {880.0f, 200.0f});
    Frame();
    EXPECT_NEAR(move.Horizontal(), 0.0f, 1e-5f);
    EXPECT_NEAR(move.Vertical(), 0.5f, 1e-5f);
    // The finger is 120 units left of the hinge, past the 50 of travel, so the axis stops at -1.
    EXPECT_NEAR(aim.Horizontal(), -1.0f, 1e-5f);
    EXPECT_NEAR(aim.Vertical(), 0.0f, 1e-5f);

    // A third finger on the held left pad neither moves its hinge nor takes it over.
    Touch(engine::InputEventType::TouchDown, 2, {250.0f, 250.0f});
    Frame();
    Touch(engine::InputEventType::TouchMove, 2, {100.0f, 100.0f});
    Frame();
    // Still one press, since the pad belongs to finger 0 until that finger lifts.
    EXPECT_EQ(move.presses, 1);
    EXPECT_EQ(left.hinge->AnchoredPosition(), glm::vec2(-50.0f, -80.0f));
    EXPECT_NEAR(move.Vertical(), 0.5f, 1e-5f);
    Touch(engine::InputEventType::TouchUp, 2, {100.0f, 100.0f});
    Frame();
    // Lifting a finger that does not own the pad must not release it.
    EXPECT_TRUE(move.IsHeld());

    // Letting go puts everything back; the other joystick stays held.
    Touch(engine::InputEventType::TouchUp, 0, {150.0f, 145.0f});
    Frame();
    EXPECT_FALSE(move.IsHeld());
    EXPECT_EQ(left.hinge->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(left.stick->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(left.area->SizeDelta(), glm::vec2(300.0f));
    EXPECT_EQ(move.Horizontal(), 0.0f);
    EXPECT_EQ(move.Vertical(), 0.0f);
    // No event for finger 1 was pushed since its move, so its last deflection has to persist.
    EXPECT_NEAR(aim.Horizontal(), -1.0f, 1e-5f);
}

TEST_F(TouchControls, AHoldButtonRaisesEveryFrameForTheFingerThatHoldsIt) {
    const Pad pad = MakePad({200.0f, 200.0f});
    auto& button = world.CreateGameObject("Button").AddComponent<game::HoldButton>(pad.area);
    int holds = 0;
    button.OnHold().Subscribe([&] { ++holds; });
    Touch(engine::InputEventType::TouchDown, 3, {200.0f, 200.0f});
    Frame();
    Frame();
    // The frame that delivers the touch already counts, so two frames give two holds.
    EXPECT_EQ(holds, 2);
    // Another finger coming and going does not let go of it.
    Touch(engine::InputEventType::TouchDown, 4, {210.0f, 200.0f});
    Frame();
    Touch(engine::InputEventType::TouchUp, 4, {210.0f, 200.0f});
    Frame();
    // Two more frames passed, one for each event of finger 4, and each raised the hold once.
    EXPECT_EQ(holds, 4);
    Touch(engine::InputEventType::TouchUp, 3, {200.0f, 200.0f});
    Frame();
    Frame();
    // The frame that delivers the release raises nothing, nor does the one after it.
    EXPECT_EQ(holds, 4);
}

TEST_F(TouchControls, DoubleClicksPairClicksWithinTheInterval) {
    const Pad pad = MakePad({200.0f, 200.0f});
    auto& doubleClick = world.CreateGameObject("Area").AddComponent<game::DoubleClick>(pad.area);
    int doubles = 0;
    doubleClick.OnDoubleClick().Subscribe([&] { ++doubles; });
    const auto tapThenWait = [&](int frames) {
        Touch(engine::InputEventType::TouchDown, 0, {200.0f, 200.0f});
        // Down and up go in together, so the click is complete within the first frame and the wait
        // runs from tap to tap.
        Touch(engine::InputEventType::TouchUp, 0, {200.0f, 200.0f});
        for (int i = 0; i < frames; ++i) Frame();
    };
    // 0.3 s apart: no pair.
    tapThenWait(18);
    // A full second passes here, so this tap cannot pair with the group that follows.
    tapThenWait(60);
    EXPECT_EQ(doubles, 0);
    // Three taps 0.2 s apart: one pair, the third starts a new one.
    tapThenWait(12);
    // Twelve frames are 0.2 s and the eighteen above 0.3 s, so the pairing interval must lie
    // between the two.
    tapThenWait(12);
    tapThenWait(12);
    // If a click could belong to two pairs, the second and third taps would make this 2.
    EXPECT_EQ(doubles, 1);
}

}  // namespace
