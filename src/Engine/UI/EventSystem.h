#pragma once

#include "Engine/UI/UiElement.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;

// Routes pointers to the user interface. Each pointer hits the topmost
// raycast target under it (highest canvas first); each event goes to the
// deepest element at or above that target with a handler of the event's kind.
// Every pointer keeps its own press target, so two fingers press two controls.
//
// Press: enter (from the target up), then down. Move: exit and enter as the
// pointer crosses elements, begin-drag once past the threshold, drag. Release:
// up to the press target, then click when released over the press target,
// then end-drag, then exit. A drag that a different element takes over
// cancels the press (up, no click), so scrolling a list never clicks a row.
class EventSystem {
public:
    explicit EventSystem(std::vector<Canvas*>* canvases) : _canvases(canvases) {}

    void PointerDown(std::int32_t id, glm::vec2 position, float time);
    void PointerMove(std::int32_t id, glm::vec2 position);
    void PointerUp(std::int32_t id, glm::vec2 position);
    // The system took the pointer away: up and exit, no click.
    void PointerCancel(std::int32_t id, glm::vec2 position);
    void Scroll(glm::vec2 position, glm::vec2 delta);
    // Typing goes to the selected element.
    void Type(std::u32string_view characters, bool backspace, bool submit);

    // The topmost raycast target under a screen point, across canvases.
    UiElement* Raycast(glm::vec2 position) const;
    bool IsPointerOverUi(std::int32_t id) const;
    bool IsPressed(std::int32_t id) const;

    UiElement* Selected() const { return _selected.Get(); }
    // Deselects the old element and selects the new one (null: none); selecting
    // the selected element again tells it again.
    void SetSelected(UiElement* element);

    // Screen pixels a press must travel before it becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    // Presses on one target closer than this in time count up ClickCount.
    static constexpr float kMultiClickInterval = 0.3f;

private:
    struct PointerState {
        std::int32_t id = 0;
        bool inUse = false;
        PointerEventData data;
        UiElement::Ref hovered;  // the raycast target under the pointer
        UiElement::Ref press;
        UiElement::Ref drag;
        UiElement::Ref lastPress;
        bool eligibleForClick = false;
        bool dragging = false;
        bool dragWithoutThreshold = false;
    };

    PointerState* Find(std::int32_t id);
    const PointerState* Find(std::int32_t id) const;
    PointerState* Claim(std::int32_t id);
    void MoveHover(PointerState& state, UiElement* target);
    void Release(PointerState& state, glm::vec2 position, bool allowClick);

    std::vector<Canvas*>* _canvases;
    std::array<PointerState, 16> _pointers;
    float _dragThreshold = 10.0f;
    UiElement::Ref _selected;
};

}  // namespace engine
