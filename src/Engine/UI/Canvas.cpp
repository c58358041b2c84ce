/*
 * Derives one scale factor from the screen size, then lays out the tree in canvas units, which are
 * pixels divided by that factor. The setters only store their values, so a change shows after the
 * next LayoutFor.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

Canvas::Canvas(std::string name) : UiElement(std::move(name)) {
    SetCanvasRecursive(this);
}

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    // Written as a negated test so that NaN is rejected too.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        throw ArgumentOutOfRangeException("resolution", "The reference resolution must be positive.",
                                          fmt::format("({}, {})", resolution.x, resolution.y));
    }
    _referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (!(match >= 0.0f && match <= 1.0f)) {
        throw ArgumentOutOfRangeException("match", "Match must lie in 0 … 1.", fmt::format("{}", match));
    }
    _match = match;
}

void Canvas::LayoutFor(glm::vec2 screenSize) {
    _screenSize = screenSize;
    // A screen without area also takes the constant scale, as its logarithm would not be finite.
    if (_scaleMode == ScaleMode::ConstantPixelSize || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        _scaleFactor = _constantScale;
    } else {
        const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
        const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
        // With a 1280 by 720 reference, a 2560 by 720 screen and match 0.5, the logs are 1 and 0,
        // so the factor is about 1.41 and the canvas about 1810 by 509 units.
        _scaleFactor = std::exp2(logWidth + (logHeight - logWidth) * _match);
    }
    const glm::vec2 size = screenSize / _scaleFactor;
    // The canvas rectangle spans the screen; its local origin is its lower-left corner.
    const glm::mat3 toScreen(glm::vec3(_scaleFactor, 0.0f, 0.0f), glm::vec3(0.0f, _scaleFactor, 0.0f),
                             glm::vec3(0.0f, 0.0f, 1.0f));
    // Comes before the loop, which hands this transform and rectangle to the children.
    SetLayoutResult(toScreen, {glm::vec2(0.0f), size});
    const ScreenRect everything = ScreenRect::Unbounded();
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        UiElement& child = Child(i);
        if (child.ActiveSelf()) child.Layout(ToScreen(), Rect(), everything, Alpha());
    }
}

}  // namespace engine
