#pragma once

#include "Engine/Rendering/Batch2D.h"
#include "Engine/UI/PointerHandlers.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Canvas;

// A local rectangle: min and max corners relative to the element's pivot.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Size() const { return max - min; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A node of the user interface tree: a rectangle placed in its parent's
// rectangle. Anchors (fractions of the parent, lower-left origin) fix the
// corners the rectangle hangs from; when both anchors coincide, SizeDelta is
// the size, otherwise it is added to the anchored span. AnchoredPosition moves
// the pivot away from its anchor point. Scale and rotation (degrees,
// counter-clockwise) turn about the pivot. Children draw over their parent and
// later siblings over earlier ones.
//
// The tree is separate from the scene's game objects: a canvas owns it, game
// components keep pointers (or handles) to the elements they drive.
class UiElement {
public:
    explicit UiElement(std::string name = {});
    virtual ~UiElement();
    UiElement(const UiElement&) = delete;
    UiElement& operator=(const UiElement&) = delete;

    const std::string& Name() const { return _name; }

    // Tree
    template <typename T, typename... Args>
    T& AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        Adopt(std::move(child));
        return ref;
    }
    void DestroyChild(UiElement& child);
    void SetParent(UiElement& newParent);  // keeps the layout values, not the screen position
    UiElement* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    UiElement& Child(std::size_t index) const { return *_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Canvas* GetCanvas() const { return _canvas; }
    UiElement* FindChild(std::string_view name) const;  // direct children

    bool ActiveSelf() const { return _active; }
    void SetActive(bool active) { _active = active; }
    bool ActiveInHierarchy() const;

    // Rectangle
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) { _anchorMin = min, _anchorMax = max; }
    void SetAnchorMin(glm::vec2 v) { _anchorMin = v; }
    void SetAnchorMax(glm::vec2 v) { _anchorMax = v; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 v) { _pivot = v; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 v) { _anchoredPosition = v; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 v) { _sizeDelta = v; }
    glm::vec2 Scale() const { return _scale; }
    void SetScale(glm::vec2 v) { _scale = v; }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    // Multiplies into the element and everything under it (fades).
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Children are drawn and hit only inside this rectangle (scroll views).
    bool ClipsChildren() const { return _clipsChildren; }
    void SetClipsChildren(bool clips) { _clipsChildren = clips; }

    // Results of the last layout.
    UiRect Rect() const { return _rect; }
    glm::vec2 Size() const { return _rect.Size(); }
    glm::vec2 LocalToScreen(glm::vec2 local) const;
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    // Where the pivot sits in the parent's local space with no anchored
    // position (from the last layout); adding AnchoredPosition gives the pivot.
    glm::vec2 AnchorReference() const { return _anchorReference; }
    glm::vec2 LocalPosition() const { return _anchorReference + _anchoredPosition; }
    float EffectiveAlpha() const { return _effectiveAlpha; }
    // Contains the screen point and lies inside every clipping ancestor.
    bool HitsScreenPoint(glm::vec2 screen) const;

    // Extra pointer handlers (game components driving this element).
    void AddHandler(IPointerHandler& handler);
    void RemoveHandler(IPointerHandler& handler);
    // Handlers of one kind here: the element itself first, then attached ones.
    template <typename Handler, typename Fn>
    bool ForEachHandler(Fn&& fn);
    template <typename Handler>
    bool HasHandler() {
        return ForEachHandler<Handler>([](Handler&) {});
    }

    // Graphics override these.
    virtual bool IsRaycastTarget() const { return false; }

    // A weak reference that reads null once the element is destroyed.
    class Ref {
    public:
        Ref() = default;
        UiElement* Get() const { return _token.expired() ? nullptr : _element; }

    private:
        friend class UiElement;
        Ref(UiElement* element, std::weak_ptr<void> token) : _element(element), _token(std::move(token)) {}
        UiElement* _element = nullptr;
        std::weak_ptr<void> _token;
    };
    Ref MakeRef() { return Ref(this, _aliveToken); }

protected:
    friend class Canvas;
    friend class UiSystem;

    // Called before layout every frame with unscaled time (animations, inertia).
    virtual void Tick(float /*unscaledDelta*/) {}
    virtual void Populate(Batch2D& /*list*/) const {}
    // After this element's rectangle is known, before its children's.
    virtual void OnLayout() {}

    void Layout(const glm::mat3& parentToScreen, const UiRect& parentRect, const ScreenRect& clip,
                float parentAlpha);
    void TickTree(float unscaledDelta);
    void PopulateTree(Batch2D& list) const;
    // The topmost raycast target under the point in this subtree.
    UiElement* RaycastTree(glm::vec2 screen);
    void SetCanvasRecursive(Canvas* canvas);

    // For the root canvas: place it directly.
    void SetLayoutResult(const glm::mat3& toScreen, const UiRect& rect);

    const glm::mat3& ToScreen() const { return _toScreen; }

private:
    void Adopt(std::unique_ptr<UiElement> child);
    std::unique_ptr<UiElement> Release(UiElement& child);

    std::string _name;
    UiElement* _parent = nullptr;
    Canvas* _canvas = nullptr;
    std::vector<std::unique_ptr<UiElement>> _children;
    std::vector<IPointerHandler*> _handlers;
    std::shared_ptr<void> _aliveToken;
    bool _active = true;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _scale{1.0f};
    float _rotation = 0.0f;
    float _alpha = 1.0f;
    bool _clipsChildren = false;

    UiRect _rect;
    glm::vec2 _anchorReference{0.0f};
    glm::mat3 _toScreen{1.0f};
    glm::mat3 _fromScreen{1.0f};
    ScreenRect _clip = ScreenRect::Unbounded();
    float _effectiveAlpha = 1.0f;
};

template <typename Handler, typename Fn>
bool UiElement::ForEachHandler(Fn&& fn) {
    bool any = false;
    if (auto* self = dynamic_cast<Handler*>(this)) {
        fn(*self);
        any = true;
    }
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        if (auto* handler = dynamic_cast<Handler*>(_handlers[i])) {
            fn(*handler);
            any = true;
        }
    }
    return any;
}

}  // namespace engine
