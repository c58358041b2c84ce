/*
 * Turns window events and the pause state into requests to Capture, which alone changes the state
 * and SDL's mouse mode, and ignores a request for the state already held.
 */
#include "Engine/Platform/MouseCapture.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

namespace engine {

MouseCapture::MouseCapture(Window& window, bool captureAtStart) : _window(window) {
    _hook = _window.AddEventHook([this](const SDL_Event& event) { Handle(event); });
    if (captureAtStart) Capture(true);
}

MouseCapture::~MouseCapture() {
    // The hook's lambda holds this object's address, so it must go before the object does; the
    // window has to outlive both.
    _window.RemoveEventHook(_hook);
    Capture(false);
}

void MouseCapture::SetPaused(bool paused) {
    // Only the change to paused releases; resuming leaves the pointer free until the next click.
    if (paused && !_paused) Capture(false);
    _paused = paused;
}

void MouseCapture::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Capture(false);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) Capture(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse buttons, under this id.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !_paused)
                Capture(true);
            break;
        default:
            break;
    }
}

void MouseCapture::Capture(bool capture) {
    if (capture == _captured) return;
    // Recorded before the headless exit, so IsCaptured follows requests without a window too.
    _captured = capture;
    if (_window.IsHeadless()) return;
    if (SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE) != 0)
        log::Warning("MouseCapture", "the pointer cannot be held in the window: {}", SDL_GetError());
}

}  // namespace engine
