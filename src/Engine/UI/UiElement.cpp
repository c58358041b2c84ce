/*
 * Keeps a tree of rectangles in which each parent owns its children, and places, draws and
 * hit-tests them. Layout runs from parent to child and stores each element's matrices, clip and
 * alpha; drawing and raycasting then read those stored results, so a changed property shows only
 * after the next layout. Moving an element hands its ownership from Release to Adopt. Inactive
 * elements are skipped together with everything under them.
 */
#include "Engine/UI/UiElement.h"

#include "Engine/Core/Errors.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1) the x axis becomes
// about (0, 2) and the y axis about (-1, 0).
glm::mat3 PlaceMatrix(glm::vec2 position, float degrees, glm::vec2 scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Columns: x axis, y axis, translation.
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                     glm::vec3(position, 1.0f));
}

}  // namespace

UiElement::UiElement(std::string name) : _name(std::move(name)), _aliveToken(std::make_shared<char>(0)) {}

UiElement::~UiElement() {
    // Children go first, while their parent is still whole.
    while (!_children.empty()) _children.pop_back();
}

// The new child goes last, so it draws over its siblings. The canvas is set through the whole
// subtree, since it may come from another canvas.
void UiElement::Adopt(std::unique_ptr<UiElement> child) {
    child->_parent = this;
    child->SetCanvasRecursive(_canvas);
    _children.push_back(std::move(child));
}

// Hands ownership to the caller; dropping the result destroys the subtree. The canvas pointer is
// left as it was until Adopt overwrites it.
std::unique_ptr<UiElement> UiElement::Release(UiElement& child) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) throw ArgumentException("The element is not a child of " + _name, "child");
    std::unique_ptr<UiElement> owned = std::move(*it);
    _children.erase(it);
    owned->_parent = nullptr;
    return owned;
}

void UiElement::DestroyChild(UiElement& child) {
    Release(child).reset();
}

void UiElement::SetParent(UiElement& newParent) {
    if (_parent == nullptr)
        throw InvalidOperationException("A canvas cannot be moved under another element.");
    // Checked before anything is released, so a throw leaves the tree unchanged. A cycle would
    // make the subtree own itself, cut off from the canvas.
    for (UiElement* p = &newParent; p != nullptr; p = p->_parent) {
        if (p == this) throw ArgumentException("An element cannot be moved under itself.", "newParent");
    }
    newParent.Adopt(_parent->Release(*this));
}

void UiElement::SetCanvasRecursive(Canvas* canvas) {
    _canvas = canvas;
    for (auto& child : _children) child->SetCanvasRecursive(canvas);
}

int UiElement::SiblingIndex() const {
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void UiElement::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // Out-of-range indices go to the nearest end.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating shifts only the elements between the two places and keeps their order. In A B C D,
    // moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

void UiElement::SetAsLastSibling() {
    if (_parent != nullptr) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

UiElement* UiElement::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

bool UiElement::ActiveInHierarchy() const {
    for (const UiElement* e = this; e != nullptr; e = e->_parent) {
        if (!e->_active) return false;
    }
    return true;
}

glm::vec2 UiElement::LocalToScreen(glm::vec2 local) const {
    return glm::vec2(_toScreen * glm::vec3(local, 1.0f));
}

glm::vec2 UiElement::ScreenToLocal(glm::vec2 screen) const {
    return glm::vec2(_fromScreen * glm::vec3(screen, 1.0f));
}

bool UiElement::HitsScreenPoint(glm::vec2 screen) const {
    // The stored clip comes from the ancestors, not from this element's own rectangle.
    if (!_clip.Contains(screen)) return false;
    // A collapsed rectangle (scale 0) covers nothing.
    if (std::abs(glm::determinant(_toScreen)) < 1e-12f) return false;
    // Without the check above, a collapsed element's zero inverse would map every point to (0, 0),
    // which is inside the rectangle for any pivot between 0 and 1.
    return _rect.Contains(ScreenToLocal(screen));
}

// Stores a bare pointer, so the handler must be removed before it is destroyed. Adding one twice
// makes it run twice, and RemoveHandler takes out one entry at a time.
void UiElement::AddHandler(IPointerHandler& handler) {
    _handlers.push_back(&handler);
}

void UiElement::RemoveHandler(IPointerHandler& handler) {
    auto it = std::find(_handlers.begin(), _handlers.end(), &handler);
    if (it != _handlers.end()) _handlers.erase(it);
}

void UiElement::SetLayoutResult(const glm::mat3& toScreen, const UiRect& rect) {
    _toScreen = toScreen;
    _fromScreen = glm::inverse(toScreen);
    _rect = rect;
}

void UiElement::Layout(const glm::mat3& parentToScreen, const UiRect& parentRect, const ScreenRect& clip,
                       float parentAlpha) {
    const glm::vec2 parentSize = parentRect.Size();
    const glm::vec2 cornerMin = parentRect.min + _anchorMin * parentSize;
    const glm::vec2 cornerMax = parentRect.min + _anchorMax * parentSize;
    // On a parent axis from -100 to 100, anchors 0 and 1 with a size delta of -20 give 200 - 20 =
    // 180; with pivot 0.5 the rectangle is -90..90.
    const glm::vec2 size = (cornerMax - cornerMin) + _sizeDelta;
    _anchorReference = glm::mix(cornerMin, cornerMax, _pivot);
    _rect = {-_pivot * size, (glm::vec2(1.0f) - _pivot) * size};
    // LocalPosition reads the anchor reference, so that must be set first.
    _toScreen = parentToScreen * PlaceMatrix(LocalPosition(), _rotation, _scale);
    const float det = glm::determinant(_toScreen);
    _fromScreen = std::abs(det) < 1e-12f ? glm::mat3(0.0f) : glm::inverse(_toScreen);
    _clip = clip;
    _effectiveAlpha = parentAlpha * _alpha;
    OnLayout();

    ScreenRect childClip = clip;
    if (_clipsChildren) {
        // Clipping uses the screen box of the rectangle (exact when not rotated).
        const glm::vec2 corners[4] = {LocalToScreen(_rect.min), LocalToScreen({_rect.max.x, _rect.min.y}),
                                      LocalToScreen(_rect.max), LocalToScreen({_rect.min.x, _rect.max.y})};
        ScreenRect box{corners[0], corners[0]};
        for (const glm::vec2& c : corners) {
            box.min = glm::min(box.min, c);
            box.max = glm::max(box.max, c);
        }
        // Intersecting with the inherited clip means a nested clipping element can only narrow the
        // area.
        childClip = clip.Intersect(box);
    }
    for (auto& child : _children) {
        if (child->_active) child->Layout(_toScreen, _rect, childClip, _effectiveAlpha);
    }
}

void UiElement::TickTree(float unscaledDelta) {
    if (!_active) return;
    Tick(unscaledDelta);
    // Indexing, with the size read again each step, stays valid if a Tick adds children and the
    // vector reallocates.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->TickTree(unscaledDelta);
}

void UiElement::PopulateTree(Batch2D& list) const {
    if (!_active) return;
    // Set again for each element, because the subtree drawn before may have left a narrower clip.
    list.SetClip(_clip);
    Populate(list);
    for (const auto& child : _children) child->PopulateTree(list);
}

// Walks in reverse drawing order, last sibling first and children before their parent, so the
// first hit is the topmost. Children are tried even when the point misses this element, as they
// may extend beyond it.
UiElement* UiElement::RaycastTree(glm::vec2 screen) {
    if (!_active) return nullptr;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        if (UiElement* hit = (*it)->RaycastTree(screen)) return hit;
    }
    if (IsRaycastTarget() && HitsScreenPoint(screen)) return this;
    return nullptr;
}

}  // namespace engine
