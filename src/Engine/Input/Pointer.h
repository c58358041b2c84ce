#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

// The mouse is one pointer (its left button presses it); every touching finger
// is another. The user interface reacts to both alike.
inline constexpr std::int32_t kMousePointerId = -1;

enum class PointerPhase : std::int32_t { Began = 0, Moved, Stationary, Ended, Canceled };

// A pointer that is pressed this frame (or was released this frame).
struct Pointer {
    std::int32_t id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // movement this frame
    PointerPhase phase = PointerPhase::Began;
};

enum class PointerEventType : std::int32_t { Down = 0, Move, Up, Cancel };

// Pointer happenings of one frame in the order they arrived, so a press and a
// release inside one frame still reach the user interface as two events.
// The mouse moves its pointer even when no button is held (hover).
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    std::int32_t id = 0;
    glm::vec2 position{0.0f};
};

}  // namespace engine
