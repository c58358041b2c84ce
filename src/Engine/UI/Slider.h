#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Image.h"

namespace engine {

// A value between MinValue and MaxValue picked by pressing or dragging along
// the control. It builds its own parts: a background, a fill that grows with
// the value and a handle. Listeners hear only real changes (from a pointer or
// from code); SetValueWithoutNotify is for code that mirrors stored state.
class Slider : public UiElement, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction : std::int32_t { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };

    explicit Slider(std::string name = {});

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    // The value is clamped into the new range (and listeners told if it moved).
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    Image& Background() { return *_background; }
    Image& Fill() { return *_fill; }
    Image& Handle() { return *_handle; }

    Event<float>& ValueChanged() { return _valueChanged; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    bool UsesDragThreshold() const override { return false; }

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(glm::vec2 screen);
    bool Vertical() const;
    bool Reversed() const;

    Image* _background;
    Image* _fill;
    Image* _handle;
    Event<float> _valueChanged;
    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    bool _interactable = true;
    Direction _direction = Direction::LeftToRight;
};

}  // namespace engine
