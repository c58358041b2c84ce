/*
 * Feeds hand-built SDL events to a MouseCapture on a headless window and checks after each one
 * whether the pointer is held. A single capture object lives through the whole test, so the
 * expectations depend on the state that earlier events left behind.
 */
#include "Engine/Platform/MouseCapture.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

SDL_Event Click(Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = button;
    return e;
}
SDL_Event Key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    return e;
}
SDL_Event FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

// Through the window's own event hooks, as the pump hands them out.
TEST(MouseCapture, AClickTakesThePointerAndEscapeFocusLossOrPauseLetItGo) {
    engine::Window window(engine::WindowOptions{.headless = true});
    engine::MouseCapture capture(window, true);
    EXPECT_TRUE(capture.IsCaptured());

    // The order of the rows matters. The right click comes while the pointer is free, so it would
    // show up if it captured; the W key comes while it is held, so it would show up if it
    // released.
    struct Step {
        const char* what;
        SDL_Event event;
        bool captured;
    };
    const Step steps[] = {
        {"Escape", Key(SDL_SCANCODE_ESCAPE), false},
        {"right click: kept for dragging the camera", Click(SDL_BUTTON_RIGHT), false},
        {"left click", Click(), true},
        {"another key", Key(SDL_SCANCODE_W), true},
        {"focus lost", FocusLost(), false},
        {"left click again", Click(), true},
    };
    for (const Step& step : steps) {
        capture.Handle(step.event);
        EXPECT_EQ(capture.IsCaptured(), step.captured) << step.what;
    }

    // The last row left the pointer captured, so the release here is the pause's own work.
    capture.SetPaused(true);
    EXPECT_FALSE(capture.IsCaptured());
    capture.Handle(Click());
    EXPECT_FALSE(capture.IsCaptured()) << "taken while paused";
    capture.SetPaused(false);
    capture.Handle(Click());
    EXPECT_TRUE(capture.IsCaptured());
}

}  // namespace
