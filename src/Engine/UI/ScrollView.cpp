/*
 * Slides a content element around inside a clipping viewport. Drags, the wheel, coasting and
 * SetNormalizedPosition all compute a wanted position and hand it to MoveContentTo, which clamps
 * it, and NotifyIfMoved then raises the event if the normalized position differs from the last one
 * reported. During a drag Tick only measures speed, and after release it spends that speed as a
 * coast. Tick does nothing until the first OnLayout, because the clamp needs the laid-out
 * rectangles.
 */
#include "Engine/UI/ScrollView.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView::ScrollView(std::string name) : UiElement(std::move(name)) {
    SetSizeDelta({300.0f, 400.0f});
    _viewport = &AddChild<Image>("Viewport");
    _viewport->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    _viewport->SetSizeDelta(glm::vec2(0.0f));
    _viewport->SetPivot({0.0f, 1.0f});
    _viewport->SetClipsChildren(true);
    _viewport->SetColor(glm::vec4(0.0f));  // invisible, but it catches the drags
    _content = &_viewport->AddChild<UiElement>("Content");
    // Stretched along the viewport's top edge with a top-left pivot: the width follows the
    // viewport, 800 is the height alone, and position zero shows the top of the list.
    _content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    _content->SetPivot({0.0f, 1.0f});
    _content->SetSizeDelta({0.0f, 800.0f});
}

ScrollView::Bounds ScrollView::ContentBounds(glm::vec2 anchoredPosition) const {
    // The content's rectangle in viewport space for a given anchored position.
    const glm::vec2 local = _content->AnchorReference() + anchoredPosition;
    const UiRect rect = _content->Rect();
    const glm::vec2 scale = _content->Scale();
    // The corners are scaled before the position is added, so scaling works around the pivot. A
    // rectangle from -800 to 0 at scale 0.5 covers -400 to 0.
    return {local + rect.min * scale, local + rect.max * scale};
}

// Returns the correction to add so that no gap shows. With a view from -400 to 0 and content from
// -850 to -50, the top has a gap of 50 and the result is +50.
glm::vec2 ScrollView::ClampOffset(glm::vec2 anchoredPosition) const {
    Bounds content = ContentBounds(anchoredPosition);
    const UiRect view = _viewport->Rect();
    glm::vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float size = content.max[axis] - content.min[axis];
        const float viewSize = view.max[axis] - view.min[axis];
        if (size < viewSize) {
            // A short list behaves as if it were as long as the window, around its pivot.
            const float excess = viewSize - size;
            const float pivot = _content->Pivot()[axis];
            // Content 100 tall in a view of 400 with pivot 1 has an excess of 300, all of it added
            // below, so it stays pinned to the top. Afterwards the box is at least as long as the
            // view, so at most one end can show a gap.
            content.min[axis] -= excess * pivot;
            content.max[axis] += excess * (1.0f - pivot);
        }
        if (content.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - content.min[axis];
        } else if (content.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - content.max[axis];
        }
    }
    return offset;
}

void ScrollView::MoveContentTo(glm::vec2 anchoredPosition) {
    const glm::vec2 current = _content->AnchoredPosition();
    if (!_horizontal) anchoredPosition.x = current.x;
    if (!_vertical) anchoredPosition.y = current.y;
    // The clamp covers both axes, so content on a disabled axis is still pulled back if a resize
    // has left a gap there.
    anchoredPosition += ClampOffset(anchoredPosition);
    _content->SetAnchoredPosition(anchoredPosition);
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const Bounds content = ContentBounds(_content->AnchoredPosition());
    const UiRect view = _viewport->Rect();
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = (content.max[axis] - content.min[axis]) - (view.max[axis] - view.min[axis]);
        // With nothing to scroll the axis reports 0, which also keeps the division below away from
        // zero.
        if (travel <= 0.0f) continue;
        result[axis] = std::clamp((view.min[axis] - content.min[axis]) / travel, 0.0f, 1.0f);
    }
    return result;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    const Bounds content = ContentBounds(_content->AnchoredPosition());
    const UiRect view = _viewport->Rect();
    glm::vec2 anchored = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = (content.max[axis] - content.min[axis]) - (view.max[axis] - view.min[axis]);
        if (travel <= 0.0f) continue;
        // The inverse of NormalizedPosition: find where the content's lower edge has to be, then
        // shift by the difference, since the bounds move one for one with the anchored position.
        const float wantedMin = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * travel;
        anchored[axis] += wantedMin - content.min[axis];
    }
    _velocity = glm::vec2(0.0f);
    MoveContentTo(anchored);
    NotifyIfMoved();
}

void ScrollView::NotifyIfMoved() {
    const glm::vec2 now = NormalizedPosition();
    if (now == _lastNotified) return;
    // Stored before raising, so a listener that moves the content again compares against the new
    // value. The initial -1 lies outside 0 to 1, so the first call always notifies.
    _lastNotified = now;
    _valueChanged.Raise(now);
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    // From the press, not from where the threshold was crossed: the list stays under the finger.
    _dragStartPointer = _viewport->ScreenToLocal(data.pressPosition);
    _dragStartContent = _content->AnchoredPosition();
    _previousContent = _dragStartContent;
}

void ScrollView::OnDrag(const PointerEventData& data) {
    if (!_dragging) return;
    // Measured from the start of the drag rather than added up per event. A pointer pulled past
    // the end must come back the same distance before the content follows again.
    const glm::vec2 moved = _viewport->ScreenToLocal(data.position) - _dragStartPointer;
    MoveContentTo(_dragStartContent + moved);
    NotifyIfMoved();
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    // The velocity is kept on purpose: Tick coasts on it from here.
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEventData& data) {
    // Wheel away from the user shows what is above: the content moves down.
    const glm::vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    _velocity = glm::vec2(0.0f);
    MoveContentTo(_content->AnchoredPosition() + delta * _scrollSensitivity);
    NotifyIfMoved();
}

void ScrollView::Tick(float unscaledDelta) {
    if (!_laidOut || unscaledDelta <= 0.0f) return;
    const glm::vec2 position = _content->AnchoredPosition();
    if (_dragging) {
        // Smoothed drag speed, so a flick keeps moving after release.
        const glm::vec2 speed = (position - _previousContent) / unscaledDelta;
        // A 0.016 s frame gives the newest speed a weight of 0.16. Holding the pointer still
        // before release therefore lets the velocity fade out.
        _velocity = glm::mix(_velocity, speed, std::min(1.0f, unscaledDelta * 10.0f));
        _previousContent = position;
        return;
    }
    if (!_inertia || _velocity == glm::vec2(0.0f)) return;
    // The power makes the slowdown independent of the frame rate: at 0.135, two half-second steps
    // each keep about 0.367, together 0.135 again.
    _velocity *= std::pow(_decelerationRate, unscaledDelta);
    // Exponential decay never reaches zero by itself, so the coast is cut off below one unit per
    // second.
    if (glm::length(_velocity) < 1.0f) _velocity = glm::vec2(0.0f);
    const glm::vec2 wanted = position + _velocity * unscaledDelta;
    MoveContentTo(wanted);
    const glm::vec2 reached = _content->AnchoredPosition();
    // Hitting an end stops the coast on that axis.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(reached[axis] - wanted[axis]) > 1e-4f) _velocity[axis] = 0.0f;
    }
    NotifyIfMoved();
}

void ScrollView::OnLayout() {
    _laidOut = true;
}

}  // namespace engine
