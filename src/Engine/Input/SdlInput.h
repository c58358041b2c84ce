#pragma once

#include "Engine/Input/Input.h"

#include <array>
#include <cstdint>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// Turns SDL events into input events: the window's event pump hands every
// event here. Touches get small finger ids (lowest free first) so scripts stay
// readable; positions are flipped to a lower-left origin.
class SdlInput {
public:
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Window size in pixels; kept up to date by resize events afterwards.
    void SetScreenSize(int width, int height);
    void Handle(const SDL_Event& event);

private:
    glm::vec2 FromWindow(int x, int y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    std::int32_t FingerSlot(std::int64_t fingerId, bool claim);

    static constexpr std::size_t kMaxFingers = 10;

    Input& _input;
    int _width = 1;
    int _height = 1;
    std::array<std::int64_t, kMaxFingers> _fingers;
    std::array<bool, kMaxFingers> _fingerUsed{};
    _SDL_GameController* _controller = nullptr;
    std::int32_t _controllerInstance = -1;
};

}  // namespace engine
