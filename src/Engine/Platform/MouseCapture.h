#pragma once

union SDL_Event;

namespace engine {

class Window;

// Holds the pointer in the window while the game is played with the mouse (SDL's relative mode:
// the cursor hides and only motion arrives, as mouse deltas). A click in the window takes it;
// Escape, losing the focus and a paused game let it go.
class MouseCapture {
public:
    // Hooks into the window's events, after the hooks added before it.
    MouseCapture(Window& window, bool captureAtStart);
    ~MouseCapture();
    MouseCapture(const MouseCapture&) = delete;
    MouseCapture& operator=(const MouseCapture&) = delete;

    // What the game asked for; the system may refuse (then the mouse moves the pointer as before).
    bool IsCaptured() const { return _captured; }
    // Once per frame: while paused, a click does not take the pointer either.
    void SetPaused(bool paused);
    void Handle(const SDL_Event& event);

private:
    void Capture(bool capture);

    Window& _window;
    int _hook = 0;
    bool _captured = false;
    bool _paused = false;
};

}  // namespace engine
