#pragma once

#include "Engine/Rendering/FrameStats.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class DebugOverlay;
class Renderer;
class Window;

struct WindowedLoopOptions {
    std::int64_t frames = 0;     // 0: until the window closes
    std::string screenshotPath;  // non-empty: the last frame is written there as PNG
    // Simulated delta per frame; 0 uses the measured frame time. Screenshot runs fix it so
    // the same command gives the same picture.
    float fixedDelta = 0.0f;
};

// The windowed frame loop: pump events, run one frame of the game (which renders), draw the
// debug overlay, capture if asked, swap; frame times and draw calls go into the returned figures.
class WindowedLoop {
public:
    using Frame = std::function<void(float deltaSeconds)>;

    WindowedLoop(Window& window, Renderer& renderer, DebugOverlay* overlay = nullptr)
        : _window(window), _renderer(renderer), _overlay(overlay) {}

    FrameStats Run(const Frame& frame, const WindowedLoopOptions& options);

private:
    Window& _window;
    Renderer& _renderer;
    DebugOverlay* _overlay;
};

}  // namespace engine
