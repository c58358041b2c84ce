#pragma once

#include "Engine/UI/UiElement.h"

namespace engine {

// The root of one user interface tree, covering the whole screen. With
// ScaleWithScreenSize the tree is laid out in units of a reference resolution
// and scaled to the screen: MatchWidthOrHeight 0 follows the width, 1 the
// height, in between a blend (in log space, so halving one side and doubling
// the other cancel out). Canvases with a higher sort order draw over, and are
// hit before, those with a lower one.
class Canvas final : public UiElement {
public:
    enum class ScaleMode : std::int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    explicit Canvas(std::string name = "Canvas");

    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // ConstantPixelSize only.
    void SetConstantScaleFactor(float factor) { _constantScale = factor; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    // Lays out the whole tree for a screen of that size in pixels.
    void LayoutFor(glm::vec2 screenSize);
    float ScaleFactor() const { return _scaleFactor; }
    glm::vec2 ScreenSize() const { return _screenSize; }
    // A canvas-unit position (lower-left origin) to screen pixels, and back.
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * _scaleFactor; }
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / _scaleFactor; }

    void Advance(float unscaledDelta) { TickTree(unscaledDelta); }
    void AppendTo(Batch2D& list) const { PopulateTree(list); }
    UiElement* Raycast(glm::vec2 screenPoint) { return RaycastTree(screenPoint); }

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 _referenceResolution{1280.0f, 720.0f};
    float _match = 0.5f;
    float _constantScale = 1.0f;
    int _sortOrder = 0;
    float _scaleFactor = 1.0f;
    glm::vec2 _screenSize{0.0f};
};

}  // namespace engine
