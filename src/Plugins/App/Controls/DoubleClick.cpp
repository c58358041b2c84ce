/*
 * Pairs clicks on one UI element by their timestamps. Awake registers this object as a handler,
 * and OnDestroy unregisters it through a reference that shows whether the element still exists.
 */
#include "Plugins/App/Controls/DoubleClick.h"

#include "Engine/Core/Errors.h"

#include <cmath>

namespace game {

DoubleClick::DoubleClick(engine::UiElement* element, float maxTimeDifference)
    : _element(element), _maxTimeDifference(maxTimeDifference) {
    if (!element) throw engine::ArgumentNullException("element");
    _elementRef = element->MakeRef();
}

void DoubleClick::Awake() {
    _element->AddHandler(*this);
}

void DoubleClick::OnDestroy() {
    if (engine::UiElement* element = _elementRef.Get()) element->RemoveHandler(*this);
}

void DoubleClick::OnPointerClick(const engine::PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    if (_lastClickTime && std::abs(*_lastClickTime - data.clickTime) <= _maxTimeDifference) {
        // Forgetting the pair keeps a third click from matching the second: clicks at 1.0, 1.2 and
        // 1.4 s raise one event, at 1.2.
        _lastClickTime.reset();
        _onDoubleClick.Raise();
        return;
    }
    _lastClickTime = data.clickTime;
}

}  // namespace game
