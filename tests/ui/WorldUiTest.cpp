/*
 * Runs the input system and the interface inside a world, so that key presses, taps, drags and
 * typed text reach components and widgets through ordinary frames. The Reader component records
 * what a game object sees, while the injector or a replayed script supplies the events. The input
 * system has to exist before the interface, and Reader's button exists only once the first frame
 * has run.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputInjector.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::InputSystem;
using engine::UiSystem;

// A game component that reads the input and the interface the way the game's own do.
class Reader : public engine::Behaviour {
public:
    std::vector<float> vertical;
    int clicks = 0;

protected:
    // Fills the lower-left 200 by 200 pixels, so a tap at (100, 100) hits the button and one at
    // (900, 600) does not.
    void Start() override {
        auto& button = UiSystem::Of(GetWorld())->CreateCanvas("hud").AddChild<engine::Button>("jump");
        button.SetAnchors({0, 0}, {0, 0});
        button.SetPivot({0, 0});
        button.SetSizeDelta({200, 200});
        button.Clicked().Subscribe([this] { ++clicks; });
    }
    void Update() override {
        // Adds one sample per frame, so an index in `vertical` is also a frame number counted from
        // 0.
        vertical.push_back(InputSystem::Of(GetWorld())->GetInput().GetAxis("Vertical"));
    }
};

class WorldUiTest : public ::testing::Test {
protected:
    WorldUiTest() : input(world), ui(world) {
        ui.SetScreenSize({1280, 720});
        reader = &world.CreateGameObject("reader").AddComponent<Reader>();
    }
    engine::World world;
    // Declaration order matters: `ui` refuses to be built before the world has an input system,
    // and the injector takes its input from `input` and runs frames on `world`.
    InputSystem input;
    UiSystem ui;
    Reader* reader = nullptr;
    engine::InputInjector injector{input.GetInput(), [this] { world.RunFrame(1.0f / 60.0f); }};
};

TEST_F(WorldUiTest, ComponentsSeeInjectedKeysAndTapsInTheFrameTheyHappen) {
    injector.RunFrames(1);  // the button is made on the first frame
    injector.HoldKey(engine::KeyCode::W, 2);
    // The first 0 is the frame that made the button, the two ones are the held frames, and the
    // last 0 is the frame in which the key is released.
    EXPECT_EQ(reader->vertical, (std::vector<float>{0, 1, 1, 0}));
    injector.Tap({100, 100});
    EXPECT_EQ(reader->clicks, 1);
    injector.Tap({900, 600});
    EXPECT_EQ(reader->clicks, 1) << "tapping beside the button";
}

TEST_F(WorldUiTest, ReplayedScriptDrivesTheWorldLikeThePlayer) {
    // The leading number is the frame, counted from 0. The touch comes in frame 1, when the button
    // made in frame 0 can be hit. The arrow key goes down in frame 3 and is not released, so
    // frames 3 and 4 both read 1.
    input.Replay(
        engine::ParseInputScript("1 touch down 0 50 50\n2 touch up 0 50 50\n3 key down UpArrow\n", "s"));
    for (int i = 0; i < 5; ++i) world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(reader->clicks, 1);
    EXPECT_EQ(reader->vertical, (std::vector<float>{0, 0, 0, 1, 1}));
    EXPECT_TRUE(input.ReplayFinished());
}

TEST_F(WorldUiTest, DragGestureScrollsAList) {
    auto& view = ui.CreateCanvas("shop", 5).AddChild<engine::ScrollView>("rows");
    view.SetAnchors({0, 0}, {0, 0});
    view.SetPivot({0, 0});
    view.SetSizeDelta({300, 400});
    view.SetHorizontal(false);
    view.SetInertia(false);
    view.Content().SetSizeDelta({0, 1000});
    const std::vector<glm::vec2> path = {{150, 100}, {150, 150}, {150, 200}, {150, 250}};
    injector.Drag(path);
    // The path climbs 150 units and the list has 1000 - 400 = 600 of travel, so the position is
    // 0.75. The drag starts inside the hud button's square as well, but it is the list that must
    // follow it.
    EXPECT_NEAR(view.NormalizedPosition().y, 1.0f - 150.0f / 600.0f, 1e-5f);
}

TEST(WorldUi, InterfaceNeedsTheInputSystemFirstAndOnePerWorld) {
    engine::World world;
    EXPECT_THROW(UiSystem{world}, engine::InvalidOperationException);
    InputSystem input(world);
    EXPECT_THROW(InputSystem{world}, engine::InvalidOperationException);
    UiSystem ui(world);
    // The lookups return the first systems, so the refused constructions above must leave nothing
    // registered.
    EXPECT_EQ(UiSystem::Of(world), &ui);
    EXPECT_EQ(InputSystem::Of(world), &input);
}

}  // namespace

namespace {

TEST_F(WorldUiTest, TextFieldTakesTypedCharactersWhileSelected) {
    auto& field = ui.CreateCanvas("debug", 9).AddChild<engine::InputField>("date");
    field.SetAnchors({1, 1}, {1, 1});
    field.SetPivot({1, 1});
    // The limit counts characters, not bytes: "2€xy" is four characters but six bytes in UTF-8.
    field.SetCharacterLimit(4);
    std::vector<std::string> changes, ended;
    field.ValueChanged().Subscribe([&](const std::string& t) { changes.push_back(t); });
    field.EditEnded().Subscribe([&](const std::string& t) { ended.push_back(t); });
    auto& typing = input.GetInput();
    // Pushes the characters as separate events and then runs a single frame, so several can arrive
    // in one frame and still be reported one by one.
    const auto type = [&](std::u32string_view text) {
        for (char32_t c : text)
            typing.Push({engine::InputEventType::TextInput, static_cast<int>(c), 0, {}, 0});
        world.RunFrame(1.0f / 60.0f);
    };
    type(U"ignored");  // nothing selected yet
    injector.Tap({1200, 700});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.Label().GetText(), "|");
    type(U"2\u20ac");
    // The z goes over the limit and is dropped without a notification. The list of changes
    // therefore goes from "2€xy" straight to the "2€x" left by Backspace.
    type(U"xyz");  // the limit of four keeps "2€xy"
    injector.HoldKey(engine::KeyCode::Backspace, 1);
    EXPECT_EQ(field.GetText(), "2\u20acx");
    EXPECT_EQ(changes, (std::vector<std::string>{"2", "2\u20ac", "2\u20acx", "2\u20acxy", "2\u20acx"}));
    injector.HoldKey(engine::KeyCode::Return, 1);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"2\u20acx"}));

    injector.Tap({1200, 700});
    injector.Tap({10, 10});  // pressing elsewhere ends the edit too
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(field.Label().GetText(), "2\u20acx");
}

}  // namespace
