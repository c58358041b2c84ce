/*
 * Places the active children by a running offset, measured down from the layout's top edge, and
 * takes the layout's own height from where that offset ends.
 */
#include "Engine/UI/VerticalLayout.h"

namespace engine {

void VerticalLayout::SetPadding(float left, float right, float top, float bottom) {
    _left = left, _right = right, _top = top, _bottom = bottom;
}

void VerticalLayout::Tick(float) {
    Arrange();
}

void VerticalLayout::Arrange() {
    float y = _top;
    bool first = true;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        UiElement& child = Child(i);
        if (!child.ActiveSelf()) continue;
        if (!first) y += _spacing;
        first = false;
        child.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        child.SetPivot({0.0f, 1.0f});
        child.SetAnchoredPosition({_left, -y});
        // The anchors span the full width, so this is a difference from it: paddings of 10 and 20
        // give -30.
        child.SetSizeDelta({-(_left + _right), child.SizeDelta().y});
        y += child.SizeDelta().y;
    }
    if (!_fitHeight) return;
    // Only the height follows the rows; stretched anchors keep their own span.
    const float anchoredSpan = AnchorMax().y - AnchorMin().y;
    if (anchoredSpan == 0.0f) SetSizeDelta({SizeDelta().x, y + _bottom});
}

}  // namespace engine
