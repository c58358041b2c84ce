/*
 * Declares a button that turns pointer events into a repeated event, with the stored pointer id as
 * its only hold state.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiElement.h"

#include <cstdint>
#include <optional>

namespace game {

// Raises OnHold every frame while one finger holds the element down; other fingers are ignored.
class HoldButton : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    explicit HoldButton(engine::UiElement* element);

    engine::Event<>& OnHold() { return _onHold; }
    bool IsHeld() const { return _pointerId.has_value(); }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Not owned, and used directly only in Awake, so the element has to live at least until then.
    engine::UiElement* _element;
    // Lets OnDestroy find out whether the element is still there before unregistering.
    engine::UiElement::Ref _elementRef;
    engine::Event<> _onHold;
    // Id of the holding pointer; empty means not held.
    std::optional<std::int32_t> _pointerId;
};

}  // namespace game
