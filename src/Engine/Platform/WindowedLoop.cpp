/*
 * Runs frames until the window closes or the frame limit is reached, and gathers the time and draw
 * calls of each pass. The delta and the overlay's time come from the pass before, while draw calls
 * are read once the callback has rendered. Overlay, capture and swap follow in that order, so a
 * screenshot includes the overlay.
 */
#include "Engine/Platform/WindowedLoop.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/FrameRate.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/DebugOverlay.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Renderer.h"

#include <chrono>
#include <thread>
#include <vector>

namespace engine {

FrameStats WindowedLoop::Run(const Frame& frame, const WindowedLoopOptions& options) {
    using Clock = std::chrono::steady_clock;
    FrameStats stats;
    std::vector<std::uint8_t> pixels;
    // Nothing is measured before the first frame, so it is assumed to take a sixtieth of a second.
    double lastFrameMs = 1000.0 / 60.0;
    for (std::int64_t index = 0; options.frames == 0 || index < options.frames; ++index) {
        const Clock::time_point start = Clock::now();
        if (!_window.PumpEvents()) break;
        frame(options.fixedDelta > 0.0f ? options.fixedDelta : float(lastFrameMs / 1000.0));
        const int drawCalls = _renderer.LastFrame().drawCalls;
        if (_overlay != nullptr) {
            _overlay->SetFrameFigures(lastFrameMs, drawCalls);
            _overlay->Render();
        }
        // With no frame limit there is no last frame, so nothing is captured.
        const bool last = options.frames > 0 && index + 1 == options.frames;
        if (last && !options.screenshotPath.empty()) {
            int width = 0, height = 0;
            _renderer.ReadPixels(pixels, width, height);
            WritePng(options.screenshotPath, width, height, pixels);
            log::Info("Screenshot", "wrote {} ({}x{})", options.screenshotPath, width, height);
        }
        _window.Swap();
        if (FrameRate::Target() > 0) {
            // Counted from the frame's start: at a target of 50, 5 ms of work leaves 15 ms to
            // wait.
            std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / FrameRate::Target()));
        }
        lastFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        stats.Record(lastFrameMs, drawCalls);
    }
    return stats;
}

}  // namespace engine
