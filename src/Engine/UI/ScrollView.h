#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Image.h"

namespace engine {

// A window (the viewport, which clips) onto a larger content element that the
// player drags, flicks or scrolls with the wheel. The content never leaves a
// gap inside the viewport: content smaller than the viewport stays where its
// pivot puts it. NormalizedPosition is 0 at the left/bottom end and 1 at the
// right/top end; listeners hear it whenever it changes.
class ScrollView : public UiElement,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    explicit ScrollView(std::string name = {});

    Image& Viewport() { return *_viewport; }
    UiElement& Content() { return *_content; }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // Fraction of the velocity left after one second of coasting.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
    glm::vec2 Velocity() const { return _velocity; }

    // Valid after a layout (the sizes of viewport and content must be known).
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    Event<glm::vec2>& ValueChanged() { return _valueChanged; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void Tick(float unscaledDelta) override;
    void OnLayout() override;

private:
    struct Bounds {
        glm::vec2 min, max;
    };
    Bounds ContentBounds(glm::vec2 anchoredPosition) const;
    // Moves the content's anchored position, kept inside the clamp, on the enabled axes.
    void MoveContentTo(glm::vec2 anchoredPosition);
    glm::vec2 ClampOffset(glm::vec2 anchoredPosition) const;
    void NotifyIfMoved();

    Image* _viewport;
    UiElement* _content;
    Event<glm::vec2> _valueChanged;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 20.0f;

    bool _dragging = false;
    glm::vec2 _dragStartPointer{0.0f};  // viewport-local
    glm::vec2 _dragStartContent{0.0f};
    glm::vec2 _previousContent{0.0f};
    glm::vec2 _velocity{0.0f};
    glm::vec2 _lastNotified{-1.0f};
    bool _laidOut = false;
};

}  // namespace engine
