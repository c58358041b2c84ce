/*
 * Runs a stick that one pointer holds at a time. Pressing stores the pointer, moves the hinge
 * under it unless fixed, and places the knob; dragging moves the knob, and Update turns its offset
 * into axis values each frame. Release, exit and disabling go through Reset, which restores the
 * layout recorded at startup and zeroes the axes.
 */
#include "Plugins/App/Controls/JoystickBase.h"

#include "Plugins/App/Controls/StickTravel.h"

#include "Engine/Core/Errors.h"

#include <glm/geometric.hpp>

namespace game {

JoystickBase::JoystickBase(engine::UiElement* rect, engine::UiElement* hinge, engine::UiElement* stick,
                           glm::vec2 sizeScale)
    : _rectTransform(rect), _hinge(hinge), _stick(stick), _sizeScale(sizeScale) {
    if (!rect) throw engine::ArgumentNullException("rect");
    if (!hinge) throw engine::ArgumentNullException("hinge");
    if (!stick) throw engine::ArgumentNullException("stick");
    // Read before any Reset, which centres the knob and would leave a radius of zero.
    _stickMaxOffset = StickTravelRadius(stick->AnchoredPosition());
    _rectRef = rect->MakeRef();
}

void JoystickBase::Awake() {
    _initialSizeDelta = _rectTransform->SizeDelta();
    _initialSiblingIndex = _rectTransform->SiblingIndex();
    _initialHingePosition = _hinge->AnchoredPosition();
    _rectTransform->AddHandler(*this);
}

void JoystickBase::Start() {
    // Read again in case the hinge was moved since Awake; Reset returns it to this position.
    _initialHingePosition = _hinge->AnchoredPosition();
}

void JoystickBase::OnEnable() {
    Reset(true);
}

void JoystickBase::OnDisable() {
    // Leaves the sibling order alone; the next OnEnable puts it back.
    Reset(false);
}

void JoystickBase::OnDestroy() {
    if (engine::UiElement* rect = _rectRef.Get()) rect->RemoveHandler(*this);
}

void JoystickBase::OnPointerDown(const engine::PointerEventData& data) {
    if (IsHeld() || !IsActiveAndEnabled()) return;
    _pointerId = data.pointerId;
    if (!FixHinge())
        _hinge->SetAnchoredPosition(_rectTransform->ScreenToLocal(data.position) - _hinge->AnchorReference());
    _rectTransform->SetSizeDelta(_initialSizeDelta * _sizeScale);
    _rectTransform->SetAsLastSibling();
    // Has to follow the hinge move, because the knob's offset is measured from where the hinge is
    // now.
    PlaceStickAt(data.position);
    OnPress(data);
}

void JoystickBase::OnDrag(const engine::PointerEventData& data) {
    if (_pointerId == data.pointerId) PlaceStickAt(data.position);
}

void JoystickBase::OnPointerUp(const engine::PointerEventData& data) {
    if (_pointerId == data.pointerId) Reset(true);
}

void JoystickBase::OnPointerExit(const engine::PointerEventData& data) {
    if (_pointerId == data.pointerId) Reset(true);
}

void JoystickBase::PlaceStickAt(glm::vec2 screen) {
    const glm::vec2 finger = _rectTransform->ScreenToLocal(screen);
    _stick->SetAnchoredPosition(PlaceStick(finger - _hinge->LocalPosition(), _stickMaxOffset));
}

void JoystickBase::Reset(bool restoreSiblingIndex) {
    // The interface may go first when the scene is torn down.
    if (!_rectRef.Get()) return;
    if (restoreSiblingIndex) _rectTransform->SetSiblingIndex(_initialSiblingIndex);
    _rectTransform->SetSizeDelta(_initialSizeDelta);
    _hinge->SetAnchoredPosition(_initialHingePosition);
    _stick->SetAnchoredPosition({0.0f, 0.0f});
    _pointerId.reset();
    SetVertical(0.0f);
    SetHorizontal(0.0f);
}

void JoystickBase::Update() {
    if (!IsHeld()) {
        const glm::vec2 away = _hinge->AnchoredPosition() - _initialHingePosition;
        // Compares squared lengths, so the tolerance is 1e-5 units: an idle hinge found further
        // away is brought home.
        if (glm::dot(away, away) >= 1e-10f) Reset(true);
        SetHorizontal(0.0f);
        SetVertical(0.0f);
        return;
    }
    const glm::vec2 deflection = StickDeflection(_stick->AnchoredPosition(), _stickMaxOffset);
    SetHorizontal(deflection.x);
    SetVertical(deflection.y);
}

}  // namespace game
