/*
 * Turns gestures into raw touch and key events, one step per frame: each method queues a step's
 * events on the input, then calls the frame callback. The input holds what is pushed until
 * BeginFrame, so a step takes effect only once that callback begins a frame.
 */
#include "Engine/Input/InputInjector.h"

namespace engine {

void InputInjector::Push(InputEventType type, int finger, glm::vec2 at) {
    _input.Push({type, 0, finger, at, 0.0f});
}

void InputInjector::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) _runFrame();
}

void InputInjector::Tap(glm::vec2 at, int finger) {
    Push(InputEventType::TouchDown, finger, at);
    _runFrame();
    Push(InputEventType::TouchUp, finger, at);
    _runFrame();
}

// An empty path runs no frame at all, while three points take four: down, move, move, up.
void InputInjector::Drag(std::span<const glm::vec2> path, int finger) {
    if (path.empty()) return;
    Push(InputEventType::TouchDown, finger, path.front());
    _runFrame();
    for (std::size_t i = 1; i < path.size(); ++i) {
        Push(InputEventType::TouchMove, finger, path[i]);
        _runFrame();
    }
    Push(InputEventType::TouchUp, finger, path.back());
    _runFrame();
}

void InputInjector::Pinch(glm::vec2 centre, float fromDistance, float toDistance, int frames) {
    const auto place = [&](float distance, InputEventType type) {
        Push(type, 0, centre - glm::vec2(distance * 0.5f, 0.0f));
        Push(type, 1, centre + glm::vec2(distance * 0.5f, 0.0f));
    };
    place(fromDistance, InputEventType::TouchDown);
    _runFrame();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 ends exactly on toDistance: 100 to 200 over 4 frames gives 125, 150,
        // 175, 200.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        place(fromDistance + (toDistance - fromDistance) * t, InputEventType::TouchMove);
        _runFrame();
    }
    place(toDistance, InputEventType::TouchUp);
    _runFrame();
}

// With zero frames, press and release are queued for the same frame.
void InputInjector::HoldKey(KeyCode key, int frames) {
    _input.Push({InputEventType::KeyDown, static_cast<std::int32_t>(key), 0, {}, 0.0f});
    RunFrames(frames);
    _input.Push({InputEventType::KeyUp, static_cast<std::int32_t>(key), 0, {}, 0.0f});
    _runFrame();
}

}  // namespace engine
