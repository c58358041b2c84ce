#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Image.h"

namespace engine {

// An image that clicks. While a pointer holds it down over it, it is drawn
// darker; when not interactable it is drawn faded and swallows presses.
class Button : public Image,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    using Image::Image;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed && _inside; }

    Event<>& Clicked() { return _clicked; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

    static constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr glm::vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

private:
    void UpdateTint();

    Event<> _clicked;
    bool _interactable = true;
    bool _pressed = false;
    bool _inside = false;
};

}  // namespace engine
