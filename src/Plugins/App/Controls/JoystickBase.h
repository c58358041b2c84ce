#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiElement.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

namespace game {

// An on-screen stick held by one finger at a time. `rect` is the touch area, `hinge` (a child of
// it) the centre of travel and `stick` (a child of the hinge) the knob; the knob's distance from
// the hinge as placed is how far it can travel. While held the knob follows the finger within
// that radius and the deflection (knob - hinge) / radius is written every frame.
class JoystickBase : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    JoystickBase(engine::UiElement* rect, engine::UiElement* hinge, engine::UiElement* stick,
                 glm::vec2 sizeScale = {1.0f, 1.0f});

    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    bool IsHeld() const { return _pointerId.has_value(); }
    float StickMaxOffset() const { return _stickMaxOffset; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    bool UsesDragThreshold() const override { return false; }
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

protected:
    virtual void SetHorizontal(float value) = 0;
    virtual void SetVertical(float value) = 0;
    // A fixed joystick stays where it was placed; a floating one comes to the finger.
    virtual bool FixHinge() const { return false; }
    virtual void OnPress(const engine::PointerEventData& /*data*/) {}

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceStickAt(glm::vec2 screen);
    void Reset(bool restoreSiblingIndex);

    engine::UiElement* _rectTransform;
    engine::UiElement* _hinge;
    engine::UiElement* _stick;
    engine::UiElement::Ref _rectRef;
    glm::vec2 _sizeScale;
    std::optional<std::int32_t> _pointerId;
    float _stickMaxOffset = 0.0f;
    glm::vec2 _initialHingePosition{0.0f};
    glm::vec2 _initialSizeDelta{0.0f};
    int _initialSiblingIndex = 0;
};

}  // namespace game
