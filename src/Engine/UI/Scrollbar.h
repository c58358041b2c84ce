#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Image.h"

namespace engine {

// A bar with a handle showing which part of a list is in view: Size is the
// handle's share of the bar, Value (0 … 1) where along the bar it sits.
// Dragging the handle moves it; pressing the bar beside the handle jumps the
// handle's centre there. Listeners hear only real changes.
class Scrollbar : public Image, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction : std::int32_t { LeftToRight = 0, BottomToTop = 1 };

    explicit Scrollbar(std::string name = {});

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float HandleSize() const { return _size; }
    void SetHandleSize(float size);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    Image& Handle() { return *_handle; }

    Event<float>& ValueChanged() { return _valueChanged; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void Set(float value, bool notify);
    void UpdateHandle();
    // The pointer's position along the bar, 0 … 1.
    float Along(glm::vec2 screen) const;

    Image* _handle;
    Event<float> _valueChanged;
    float _value = 0.0f;
    float _size = 0.2f;
    float _grabOffset = 0.0f;  // pointer minus handle start, as a share of the bar
    Direction _direction = Direction::BottomToTop;
};

}  // namespace engine
