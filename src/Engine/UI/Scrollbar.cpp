/*
 * Shows a value as a handle placed by anchors, and turns pointer positions back into that value.
 * Both directions share one relation: the handle starts at value times the free part of the bar,
 * which is 1 minus the handle's size. OnPointerDown records where the handle is held, and OnDrag
 * relies on that offset.
 */
#include "Engine/UI/Scrollbar.h"

#include <algorithm>

namespace engine {

Scrollbar::Scrollbar(std::string name) : Image(std::move(name)) {
    SetSizeDelta({20.0f, 200.0f});
    SetColor({0.2f, 0.2f, 0.2f, 0.6f});
    _handle = &AddChild<Image>("Handle");
    _handle->SetSizeDelta(glm::vec2(0.0f));
    UpdateHandle();
}

void Scrollbar::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so dragging on past an end raises nothing.
    if (value == _value) return;
    _value = value;
    UpdateHandle();
    if (notify) _valueChanged.Raise(_value);
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetHandleSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateHandle();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    const int axis = _direction == Direction::BottomToTop ? 1 : 0;
    // Value 0.5 with size 0.2 starts at 0.4, so the handle covers 0.4 to 0.6.
    const float start = _value * (1.0f - _size);
    glm::vec2 min{0.0f};
    glm::vec2 max{1.0f};
    min[axis] = start;
    max[axis] = start + _size;
    _handle->SetAnchors(min, max);
}

float Scrollbar::Along(glm::vec2 screen) const {
    const int axis = _direction == Direction::BottomToTop ? 1 : 0;
    const UiRect rect = Rect();
    const float length = rect.Size()[axis];
    return length > 0.0f ? (ScreenToLocal(screen)[axis] - rect.min[axis]) / length : 0.0f;
}

void Scrollbar::OnPointerDown(const PointerEventData& data) {
    const float along = Along(data.position);
    const float start = _value * (1.0f - _size);
    if (along >= start && along <= start + _size) {
        _grabOffset = along - start;  // keep the handle where it was grabbed
    } else {
        // Holding the handle by its centre lets OnDrag do the jump: a press at 0.7 with size 0.2
        // gives (0.7 - 0.1) / 0.8 = 0.75.
        _grabOffset = _size * 0.5f;
        OnDrag(data);
    }
}

void Scrollbar::OnDrag(const PointerEventData& data) {
    const float travel = 1.0f - _size;
    // A handle that fills the bar has nowhere to go, and the division would be by zero.
    if (travel <= 0.0f) return;
    SetValue((Along(data.position) - _grabOffset) / travel);
}

}  // namespace engine
