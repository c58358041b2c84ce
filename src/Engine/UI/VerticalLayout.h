#pragma once

#include "Engine/UI/UiElement.h"

namespace engine {

// Stacks its active children from the top down, each as wide as the layout
// less the padding and as tall as its own SizeDelta.y, and grows its own
// height to hold them (a scroll view's content with a list of rows). It
// arranges every frame before layout; Arrange() does it at once.
class VerticalLayout : public UiElement {
public:
    using UiElement::UiElement;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Left, right, top, bottom.
    void SetPadding(float left, float right, float top, float bottom);
    bool FitsHeight() const { return _fitHeight; }
    void SetFitsHeight(bool fit) { _fitHeight = fit; }

    void Arrange();

protected:
    void Tick(float unscaledDelta) override;

private:
    float _spacing = 0.0f;
    float _left = 0.0f, _right = 0.0f, _top = 0.0f, _bottom = 0.0f;
    bool _fitHeight = true;
};

}  // namespace engine
