#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

class UiElement;

// What a handler learns about a pointer. Positions are screen pixels,
// lower-left origin.
struct PointerEventData {
    std::int32_t pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};  // scroll events only
    float clickTime = 0.0f;       // unscaled time of the press
    int clickCount = 0;           // presses in a row on the same target
    bool dragging = false;
    UiElement* pressTarget = nullptr;
};

// Anything that wants pointer events derives from one or more of these and is
// attached to an element (or is the element). An event goes to the deepest
// element under the pointer that has a handler for its kind.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerEnterHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
// Drag events start once the pointer has moved past the event system's drag
// threshold, unless the handler asks to follow the finger at once.
class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual bool UsesDragThreshold() const { return true; }
};
class IEndDragHandler : public virtual IPointerHandler {
public:
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};
class IScrollHandler : public virtual IPointerHandler {
public:
    virtual void OnScroll(const PointerEventData& data) = 0;
};
// A press selects the deepest such element under it (and deselects the one
// selected before); a press on nothing selectable deselects. Pressing the
// selected element selects it again.
class ISelectHandler : public virtual IPointerHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
// The selected element receives the typed characters and editing keys.
class ITextInputHandler : public virtual IPointerHandler {
public:
    virtual void OnCharacter(char32_t character) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
};

}  // namespace engine
