/*
 * Builds SDL events by hand, passes them through SdlInput and reads the outcome from the Input
 * object it writes to. The tests send their events first, then call input.BeginFrame(), and only
 * then check, because key and pointer state is read per frame. The fixture sets the screen to 800
 * by 600, and the expected pixel positions are worked out from that size.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::Input;
using engine::KeyCode;

class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { sdl.SetScreenSize(800, 600); }

    void Key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        sdl.Handle(e);
    }
    // Motion and button events are separate members of the SDL_Event union with different layouts,
    // so the position and device have to be written through the member that matches the type.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        sdl.Handle(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the upper left, not as
    // pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        sdl.Handle(e);
    }

    // Must stay above sdl: members are built in declaration order, and sdl is constructed from
    // this object.
    Input input;
    engine::SdlInput sdl{input};
};

TEST_F(SdlInputTest, KeysByPositionAndRepeatsIgnored) {
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_W, true, true);
    Key(SDL_SCANCODE_LSHIFT, true);
    Key(SDL_SCANCODE_SPACE, true);
    Key(SDL_SCANCODE_0, true);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetKey(KeyCode::Alpha0));
    Key(SDL_SCANCODE_W, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W)) << "one release for one press, repeats did not count";
    EXPECT_FALSE(input.GetKey(KeyCode::W));
}

TEST_F(SdlInputTest, MouseIsFlippedToALowerLeftOriginAndTouchMiceAreDropped) {
    Mouse(SDL_MOUSEMOTION, 100, 50);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
    input.BeginFrame();
    // SDL counts y downwards from the top, so 50 becomes 600 - 50 = 550.
    EXPECT_EQ(input.MousePosition(), glm::vec2(100, 550));
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_EQ(input.Pointers()[0].id, engine::kMousePointerId);
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeIdsAndScreenPositions) {
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
    input.BeginFrame();
    ASSERT_EQ(input.Pointers().size(), 2u);
    EXPECT_EQ(input.Pointers()[0].id, 0);
    // x is 0.25 * 800 = 200 and y is 600 - 0.25 * 600 = 450.
    EXPECT_EQ(input.Pointers()[0].position, glm::vec2(200, 450));
    EXPECT_EQ(input.Pointers()[1].id, 1);
    Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 7, 0.1f, 0.9f);  // takes the freed id 0
    Finger(SDL_FINGERMOTION, 42, 0.75f, 0.5f);
    input.BeginFrame();
    input.BeginFrame();
    ASSERT_EQ(input.Pointers().size(), 2u);
    // Pointers keep their order of arrival, not of id: finger 42 still has id 1 but is now first,
    // and the newer finger 7 follows with the reused id 0.
    EXPECT_EQ(input.Pointers()[0].id, 1);
    EXPECT_EQ(input.Pointers()[0].position, glm::vec2(600, 300));
    EXPECT_EQ(input.Pointers()[1].id, 0);
    // 600 - 0.9 * 600 = 60, compared with a tolerance because 0.9f is not exact.
    EXPECT_NEAR(input.Pointers()[1].position.y, 60.0f, 1e-3f);
}

TEST_F(SdlInputTest, ControllerStickUpIsPositiveAndTypedTextArrivesAsCharacters) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports stick up as negative y, so the sign has to be turned round to give +1 on
    // "Vertical".
    axis.caxis.value = -32767;  // pushed away from the player
    sdl.Handle(axis);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
    sdl.Handle(button);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Four bytes that must come out as two characters: one for 'a', and one for the three-byte
    // UTF-8 sequence of U+20AC.
    std::strcpy(text.text.text, "a\xe2\x82\xac");
    sdl.Handle(text);
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::E)) << "Y enters and leaves cars";
    EXPECT_EQ(input.TypedText(), U"a\u20ac");
}

}  // namespace
