/*
 * Keeps a number within a range and shows it as a fill and a handle placed by anchors. Pointer
 * input becomes a share of the control's length, then a value, and ends in Set like the calls from
 * code. Set constrains the value, drops it if nothing changed, and otherwise updates the visuals
 * before listeners hear of it.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(std::string name) : UiElement(std::move(name)) {
    SetSizeDelta({160.0f, 20.0f});
    _background = &AddChild<Image>("Background");
    _background->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    _background->SetSizeDelta(glm::vec2(0.0f));
    _background->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
    _fill = &AddChild<Image>("Fill");
    _fill->SetSizeDelta(glm::vec2(0.0f));
    _fill->SetRaycastTarget(false);
    _handle = &AddChild<Image>("Handle");
    _handle->SetSizeDelta({20.0f, 0.0f});
    UpdateVisuals();
}

bool Slider::Vertical() const {
    return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
}
bool Slider::Reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::Constrain(float value) const {
    // std::clamp needs _min not to exceed _max, which SetRange enforces.
    value = std::clamp(value, _min, _max);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    // Compared after constraining: with whole numbers, a drag from 3.1 to 3.4 stays at 3 and
    // raises nothing.
    if (constrained == _value) return;
    _value = constrained;
    UpdateVisuals();
    if (notify) _valueChanged.Raise(_value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // A range of a single point would divide zero by zero.
    return _max == _min ? 0.0f : (_value - _min) / (_max - _min);
}
void Slider::SetNormalizedValue(float normalized) {
    SetValue(_min + (_max - _min) * normalized);
}

void Slider::SetRange(float min, float max) {
    // Written as a negation so that NaN bounds are refused too.
    if (!(min <= max)) {
        throw ArgumentOutOfRangeException("min", "The minimum must not exceed the maximum.",
                                          fmt::format("{} > {}", min, max));
    }
    _min = min;
    _max = max;
    Set(_value, true);
    // Set returns early when the value still fits, yet its share may have changed: 5 sits at 0.5
    // in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Vertical() ? 1 : 0;
    // t is the handle's place counted from the left or bottom. At a normalized value of 0.25 from
    // right to left it is 0.75, and the fill spans 0.75 to 1.
    const float t = Reversed() ? 1.0f - NormalizedValue() : NormalizedValue();
    glm::vec2 fillMin{0.0f};
    glm::vec2 fillMax{1.0f};
    if (Reversed()) {
        fillMin[axis] = t;
    } else {
        fillMax[axis] = t;
    }
    _fill->SetAnchors(fillMin, fillMax);
    glm::vec2 handleMin{0.0f};
    glm::vec2 handleMax{1.0f};
    handleMin[axis] = handleMax[axis] = t;
    _handle->SetAnchors(handleMin, handleMax);
    // The handle's anchors meet in one point along the axis, so it needs a length of its own
    // there, while across the axis it stretches with the control.
    _handle->SetSizeDelta(axis == 0 ? glm::vec2(20.0f, 0.0f) : glm::vec2(0.0f, 20.0f));
}

void Slider::FollowPointer(glm::vec2 screen) {
    // Only pointers are blocked; code can still set the value.
    if (!_interactable) return;
    const UiRect rect = Rect();
    const int axis = Vertical() ? 1 : 0;
    const float length = rect.Size()[axis];
    if (length <= 0.0f) return;
    float t = std::clamp((ScreenToLocal(screen)[axis] - rect.min[axis]) / length, 0.0f, 1.0f);
    // Undoes the flip made in UpdateVisuals, so the handle lands under the pointer.
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    FollowPointer(data.position);
}
void Slider::OnDrag(const PointerEventData& data) {
    FollowPointer(data.position);
}

}  // namespace engine
