#pragma once

#include "Engine/Input/Input.h"

#include <functional>
#include <span>

namespace engine {

// Plays gestures into an input frame by frame, as fingers and keys would: for
// tests and scripted runs. `runFrame` runs one whole frame (world or interface).
class InputInjector {
public:
    using RunFrame = std::function<void()>;

    InputInjector(Input& input, RunFrame runFrame) : _input(input), _runFrame(std::move(runFrame)) {}

    // Down in one frame, up in the next.
    void Tap(glm::vec2 at, int finger = 0);
    // Down at the first point, one move per frame along the rest, up at the last.
    void Drag(std::span<const glm::vec2> path, int finger = 0);
    // Fingers 0 and 1 on a horizontal line through `centre`, spreading from one
    // distance apart to the other over `frames` frames, then lifted.
    void Pinch(glm::vec2 centre, float fromDistance, float toDistance, int frames);
    // Held for that many frames, released in the next.
    void HoldKey(KeyCode key, int frames);
    void RunFrames(int frames);

private:
    void Push(InputEventType type, int finger, glm::vec2 at);

    Input& _input;
    RunFrame _runFrame;
};

}  // namespace engine
