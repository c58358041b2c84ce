#include "Engine/Platform/Window.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

namespace {

VideoError NoDisplayError() {
    return VideoError(
        "No window could open: no display was found (DISPLAY and WAYLAND_DISPLAY "
        "name none that answers); --headless runs the game without one");
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (options.headless) return;
    // Probing for a display that is not named only fills the terminal with the drivers' own
    // complaints before our one line.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked == nullptr && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) throw NoDisplayError();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw VideoError(std::string("Could not start the video system: ") + SDL_GetError());
    }
    // With no display SDL falls back to drivers that draw nowhere; a game nobody can see would
    // run for ever. They stay available to whoever names them in SDL_VIDEODRIVER.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplayError();
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw VideoError("Could not open the window: " + error);
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        _window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw VideoError("Could not create an OpenGL 3.3 core context: " + error);
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
    log::Info("Window", "{}x{}, {} ({})", _width, _height,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

Window::~Window() {
    if (_window == nullptr) return;
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::AddEventHook(EventHook hook) {
    _hooks.push_back({_nextHookId, std::move(hook)});
    return _nextHookId++;
}

void Window::RemoveEventHook(int id) {
    // A hook may remove itself (or another) while events are handed out: mark now, erase later.
    for (Hook& hook : _hooks) {
        if (hook.id == id) hook.removed = true;
    }
    if (!_dispatching) std::erase_if(_hooks, [](const Hook& hook) { return hook.removed; });
}

bool Window::PumpEvents() {
    if (_window == nullptr) return !_quitRequested;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) _quitRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SDL_GL_GetDrawableSize(_window, &_width, &_height);
        }
        _dispatching = true;
        // By index: hooks added during the dispatch are appended and see the next event.
        for (std::size_t i = 0, count = _hooks.size(); i < count; ++i) {
            if (!_hooks[i].removed) _hooks[i].function(event);
        }
        _dispatching = false;
    }
    std::erase_if(_hooks, [](const Hook& hook) { return hook.removed; });
    return !_quitRequested;
}

void Window::SetScreenSaverAllowed(bool allowed) {
    if (_window == nullptr) return;
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void Window::Swap() {
    if (_window != nullptr) SDL_GL_SwapWindow(_window);
}

}  // namespace engine
