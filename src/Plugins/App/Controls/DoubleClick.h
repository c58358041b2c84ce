#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiElement.h"

#include <optional>

namespace game {

// Two clicks on the element no further apart than the interval raise OnDoubleClick; the click
// after a double click starts a new pair.
class DoubleClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    explicit DoubleClick(engine::UiElement* element, float maxTimeDifference = 0.25f);

    engine::Event<>& OnDoubleClick() { return _onDoubleClick; }

    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::UiElement* _element;
    engine::UiElement::Ref _elementRef;
    float _maxTimeDifference;
    engine::Event<> _onDoubleClick;
    std::optional<float> _lastClickTime;
};

}  // namespace game
