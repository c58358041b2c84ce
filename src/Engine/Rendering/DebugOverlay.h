#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

class Window;

// The F1 debug overlay (Dear ImGui): frame figures, any number of counters and sections
// registered by subsystems (object and body counts, the scene tree). Built in every build,
// hidden until F1. While shown it takes the mouse and keyboard events it wants.
class DebugOverlay {
public:
    using Counter = std::function<long long()>;
    using Section = std::function<void()>;  // draws ImGui widgets inside the overlay window

    explicit DebugOverlay(Window& window);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    void AddCounter(std::string name, Counter counter);
    void AddSection(std::string title, Section section);

    // The frame just drawn: the overlay shows its time and draw calls.
    void SetFrameFigures(double frameMilliseconds, int drawCalls);

    // Draws over the current back buffer when visible; call before reading pixels or swapping.
    void Render();

    // True when ImGui wants the event for itself (the game should then ignore it).
    bool HandleEvent(const SDL_Event& event);
    // Shown, and ImGui has the mouse or keyboard: game input should leave events alone.
    bool WantsInput() const;
    // A replayed run has no real mouse: the script's pointer (window pixels, y up from the lower
    // left, as input scripts give them) and left button stand in for it from the next frame drawn.
    void SetScriptedPointer(glm::vec2 position, bool leftDown) { _scriptedPointer = {position, leftDown}; }

private:
    struct NamedCounter {
        std::string name;
        Counter counter;
    };
    struct NamedSection {
        std::string title;
        Section section;
    };

    struct ScriptedPointer {
        glm::vec2 position;
        bool leftDown;
    };

    Window& _window;
    std::optional<ScriptedPointer> _scriptedPointer;
    int _eventHook = 0;
    bool _visible = false;
    double _frameMs = 0.0;
    double _smoothedMs = 0.0;
    int _drawCalls = 0;
    std::vector<NamedCounter> _counters;
    std::vector<NamedSection> _sections;
};

}  // namespace engine
