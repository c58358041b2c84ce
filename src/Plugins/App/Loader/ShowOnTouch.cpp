/*
 * Hides a canvas until a finger goes down and hides it again once the player walks without
 * touching. The press comes through an event of the UI system, while the hiding is checked each
 * frame. The canvas is held by a reference that is tested before use, since it may be gone by
 * then.
 */
#include "Plugins/App/Loader/ShowOnTouch.h"

#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>

namespace game {

ShowOnTouch::ShowOnTouch(engine::Canvas& canvas) : _canvas(canvas.MakeRef()) {
    canvas.SetActive(false);
}

void ShowOnTouch::Awake() {
    _ui = engine::UiSystem::Of(GetWorld());
    _subscription = _ui->PointerArriving().Subscribe(
        [this](const engine::PointerEvent& event) {
            if (event.type == engine::PointerEventType::Down && event.id != engine::kMousePointerId) Show();
        },
        this);
}

void ShowOnTouch::Update() {
    engine::UiElement* canvas = _canvas.Get();
    if (!canvas || !canvas->ActiveSelf()) return;
    const engine::Input& input = engine::InputSystem::Of(GetWorld())->GetInput();
    const bool walking = input.GetAxisRaw("Horizontal") != 0.0f || input.GetAxisRaw("Vertical") != 0.0f;
    // The finger check keeps the controls from vanishing under a finger that is using them.
    if (walking && !AnyFingerDown(input)) canvas->SetActive(false);
}

void ShowOnTouch::OnDestroy() {
    // By now the world may have another UI system or none, and the stored pointer must not be used
    // then.
    if (_ui && engine::UiSystem::Of(GetWorld()) == _ui) _ui->PointerArriving().Unsubscribe(_subscription);
}

void ShowOnTouch::Show() {
    auto* canvas = static_cast<engine::Canvas*>(_canvas.Get());
    // The subscription lasts until OnDestroy, so presses still arrive while this component is
    // disabled.
    if (!canvas || canvas->ActiveSelf() || !IsActiveAndEnabled()) return;
    canvas->SetActive(true);
    // This frame's layout skipped the hidden canvas, and the touch is about to hit-test it.
    canvas->LayoutFor(_ui->ScreenSize());
}

bool ShowOnTouch::AnyFingerDown(const engine::Input& input) {
    return std::ranges::any_of(input.Pointers(), [](const engine::Pointer& pointer) {
        return pointer.id != engine::kMousePointerId && pointer.phase != engine::PointerPhase::Ended &&
               pointer.phase != engine::PointerPhase::Canceled;
    });
}

}  // namespace game
