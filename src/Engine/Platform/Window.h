#pragma once

#include "Engine/Core/Errors.h"

#include <deque>
#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Metro Mayhem";
    int width = 1280;
    int height = 720;
    bool headless = false;  // creates no window and no GL context
    bool vsync = false;     // off by default so frame times measure the work
};

// No display, no window or no OpenGL 3.3: the machine cannot show the game.
class VideoError : public InvalidOperationException {
public:
    explicit VideoError(const std::string& message) : InvalidOperationException(message) {}
};

// The SDL window with its OpenGL 3.3 core context, and the one SDL event pump: input and UI
// receive every event through hooks rather than polling SDL themselves.
class Window {
public:
    using EventHook = std::function<void(const SDL_Event&)>;

    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsHeadless() const { return _window == nullptr; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    SDL_Window* NativeHandle() const { return _window; }
    void* GlContext() const { return _context; }

    int AddEventHook(EventHook hook);
    void RemoveEventHook(int id);

    // Hands every pending event to the hooks in the order they were added. Returns false once
    // the user asked to quit.
    bool PumpEvents();
    bool QuitRequested() const { return _quitRequested; }
    // As if the user closed the window: the next PumpEvents returns false.
    void RequestQuit() { _quitRequested = true; }
    void Swap();

    // Whether the screen may blank and sleep while the game runs (the system's timeout applies).
    void SetScreenSaverAllowed(bool allowed);

private:
    struct Hook {
        int id;
        EventHook function;
        bool removed = false;
    };

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0;
    int _height = 0;
    bool _quitRequested = false;
    bool _dispatching = false;
    int _nextHookId = 1;
    std::deque<Hook> _hooks;  // stable while a hook adds another
};

}  // namespace engine
