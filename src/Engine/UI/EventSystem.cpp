/*
 * Turns pointer, scroll and typing input into handler calls on interface elements. A raycast finds
 * the element under the point, a walk up its parents finds the one with a fitting handler, and
 * Send delivers the event. A pointer owns a slot from PointerDown until Release; moves, ups and
 * cancels look that slot up by id and do nothing without one. Elements are remembered between
 * events as Refs, which read as null once the element is gone.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/Guard.h"
#include "Engine/Input/Pointer.h"
#include "Engine/UI/Canvas.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

// The deepest element from `start` upwards with a handler of that kind.
template <typename Handler>
UiElement* FindHandlerTarget(UiElement* start) {
    for (UiElement* e = start; e != nullptr; e = e->Parent()) {
        if (e->HasHandler<Handler>()) return e;
    }
    return nullptr;
}

// Each handler call is a boundary: what it throws is logged with the handler's
// name (a game component) or the element's, and the other handlers still run.
template <typename Handler, typename Fn>
void Send(UiElement* target, Fn&& fn) {
    // Null is accepted, so callers can pass a failed lookup or an expired Ref straight in.
    if (target == nullptr) return;
    const UiElement::Ref ref = target->MakeRef();
    target->ForEachHandler<Handler>([&](Handler& handler) {
        // A cross-cast: the handler interfaces do not derive from Object, so this asks whether the
        // concrete handler also happens to be one.
        if (const auto* object = dynamic_cast<const Object*>(&handler)) {
            Guarded(object, [&] { fn(handler); });
            // Leaves only the lambda; the element's next handler still gets its turn.
            return;
        }
        detail::GuardedCall(
            [&ref]() -> std::string_view {
                // The name is read through the Ref because the handler may have destroyed its own
                // element.
                const UiElement* element = ref.Get();
                return element != nullptr ? std::string_view(element->Name()) : "UI";
            },
            [&] { fn(handler); });
    });
}

bool IsAncestorOrSelf(const UiElement* ancestor, const UiElement* element) {
    for (const UiElement* e = element; e != nullptr; e = e->Parent()) {
        if (e == ancestor) return true;
    }
    return false;
}

}  // namespace

UiElement* EventSystem::Raycast(glm::vec2 position) const {
    // Canvases are kept sorted by sort order, highest last.
    for (auto it = _canvases->rbegin(); it != _canvases->rend(); ++it) {
        if (UiElement* hit = (*it)->Raycast(position)) return hit;
    }
    return nullptr;
}

// A released slot keeps its id, so inUse has to be checked as well.
EventSystem::PointerState* EventSystem::Find(std::int32_t id) {
    for (PointerState& state : _pointers) {
        if (state.inUse && state.id == id) return &state;
    }
    return nullptr;
}

const EventSystem::PointerState* EventSystem::Find(std::int32_t id) const {
    return const_cast<EventSystem*>(this)->Find(id);
}

// Prefers the pointer's own old slot, then one whose last pressed element is gone or never was,
// and only then a slot whose click history is lost by reuse. Returns null when all 16 are in use.
EventSystem::PointerState* EventSystem::Claim(std::int32_t id) {
    // Reuse the slot this pointer had, so its click count carries on.
    PointerState* free = nullptr;
    for (PointerState& state : _pointers) {
        if (!state.inUse && state.id == id) return &state;
        if (!state.inUse && free == nullptr && state.lastPress.Get() == nullptr) free = &state;
    }
    if (free == nullptr) {
        for (PointerState& state : _pointers) {
            if (!state.inUse) return &state;
        }
    }
    return free;
}

bool EventSystem::IsPressed(std::int32_t id) const {
    return Find(id) != nullptr;
}

void EventSystem::SetSelected(UiElement* element) {
    UiElement* old = _selected.Get();
    if (old == element) {
        // Pressed again: it may have let go of its focus meanwhile (a submitted text field).
        Send<ISelectHandler>(element, [](ISelectHandler& h) { h.OnSelect(); });
        return;
    }
    // Stored before either call, so both OnDeselect and OnSelect already see the new element in
    // Selected().
    _selected = element != nullptr ? element->MakeRef() : UiElement::Ref();
    Send<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(element, [](ISelectHandler& h) { h.OnSelect(); });
}

// Slots exist only while pressed, so an unpressed mouse gives false even above an element.
bool EventSystem::IsPointerOverUi(std::int32_t id) const {
    const PointerState* state = Find(id);
    return state != nullptr && state->hovered.Get() != nullptr;
}

// Only the part of the tree that changed hears of it. Going from one child of a panel to its
// sibling, the panel is the shared ancestor: the first child exits, the second enters and the
// panel hears nothing. With a null target there is no shared ancestor, so the exits run up to the
// root.
void EventSystem::MoveHover(PointerState& state, UiElement* target) {
    UiElement* old = state.hovered.Get();
    if (old == target) return;
    // Exit from the old target up to (not including) the first shared ancestor,
    // enter from below that ancestor down to the new target.
    UiElement* common = nullptr;
    for (UiElement* e = old; e != nullptr && common == nullptr; e = e->Parent()) {
        if (target != nullptr && IsAncestorOrSelf(e, target)) common = e;
    }
    for (UiElement* e = old; e != nullptr && e != common; e = e->Parent()) {
        Send<IPointerExitHandler>(e, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    }
    state.hovered = target != nullptr ? target->MakeRef() : UiElement::Ref();
    for (UiElement* e = target; e != nullptr && e != common; e = e->Parent()) {
        Send<IPointerEnterHandler>(e, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
    }
}

void EventSystem::PointerDown(std::int32_t id, glm::vec2 position, float time) {
    // A second down without an up between is ignored and the first press goes on.
    if (Find(id) != nullptr) return;
    PointerState* state = Claim(id);
    if (state == nullptr) return;  // more pointers than any hand has fingers
    // Read before the slot is reset below. The slot may have belonged to another pointer, whose
    // last press must not count towards this one's clicks.
    UiElement* lastPress = state->id == id ? state->lastPress.Get() : nullptr;
    const float lastClickTime = state->data.clickTime;
    const int lastClickCount = state->data.clickCount;

    *state = PointerState{};
    state->id = id;
    state->inUse = true;
    state->data.pointerId = id;
    state->data.position = position;
    state->data.pressPosition = position;

    UiElement* hit = Raycast(position);
    MoveHover(*state, hit);

    // Runs before the down event, so OnPointerDown handlers see the new selection.
    SetSelected(FindHandlerTarget<ISelectHandler>(hit));

    UiElement* press = FindHandlerTarget<IPointerDownHandler>(hit);
    // An element that handles only clicks must still become the press target, or Release would
    // have nothing to compare with.
    if (press == nullptr) press = FindHandlerTarget<IPointerClickHandler>(hit);
    // Time runs from the previous press, not the first: presses at 1.0, 1.25 and 1.5 count 1, 2,
    // 3, while a gap of 0.35 starts again at 1.
    const bool repeat = press != nullptr && press == lastPress && time - lastClickTime < kMultiClickInterval;
    state->data.clickCount = repeat ? lastClickCount + 1 : 1;
    state->data.clickTime = time;
    state->data.pressTarget = press;
    state->eligibleForClick = true;
    if (press != nullptr) {
        state->press = press->MakeRef();
        state->lastPress = press->MakeRef();
    }
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(state->data); });

    // Only remembers the candidate; the drag begins in PointerMove. One handler that refuses the
    // threshold is enough to lift it for the whole element.
    if (UiElement* drag = FindHandlerTarget<IDragHandler>(hit)) {
        state->drag = drag->MakeRef();
        bool withoutThreshold = false;
        drag->ForEachHandler<IDragHandler>(
            [&](IDragHandler& h) { withoutThreshold |= !h.UsesDragThreshold(); });
        state->dragWithoutThreshold = withoutThreshold;
    }
}

void EventSystem::PointerMove(std::int32_t id, glm::vec2 position) {
    PointerState* state = Find(id);
    if (state == nullptr) return;  // a hovering mouse: the interface reacts to presses only
    // Must come before position is overwritten, or delta would be zero.
    state->data.delta = position - state->data.position;
    state->data.position = position;
    MoveHover(*state, Raycast(position));

    UiElement* drag = state->drag.Get();
    if (drag == nullptr) return;
    if (!state->dragging) {
        // Measured from the press, not the last move: with a threshold of 10, steps of 4 pixels in
        // one direction start the drag on the third, at 12.
        const bool far = glm::distance(position, state->data.pressPosition) >= _dragThreshold;
        if (!far && !state->dragWithoutThreshold) return;
        state->dragging = true;
        state->data.dragging = true;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(state->data); });
    }
    UiElement* press = state->press.Get();
    // Happens once per press, since press is cleared below. When the dragged element is also the
    // press target, the press stays and a click can still follow.
    if (press != nullptr && press != drag) {
        // Someone else is dragging: the press is over without a click.
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(state->data); });
        state->eligibleForClick = false;
        state->press = {};
        state->data.pressTarget = nullptr;
    }
    // Read again, as the handlers called above may have destroyed the element.
    if ((drag = state->drag.Get()) != nullptr) {
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(state->data); });
    }
}

void EventSystem::Release(PointerState& state, glm::vec2 position, bool allowClick) {
    state.data.delta = position - state.data.position;
    state.data.position = position;
    UiElement* press = state.press.Get();
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });

    if (allowClick && state.eligibleForClick && press != nullptr) {
        // Cast anew at the release point. The click needs the deepest click handler there to be
        // the press target itself; a parent of it does not count.
        UiElement* clickTarget = FindHandlerTarget<IPointerClickHandler>(Raycast(position));
        if (clickTarget == press) {
            Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
        }
    }
    if (state.dragging) {
        if (UiElement* drag = state.drag.Get()) {
            Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(state.data); });
        }
    }
    // A lifted finger is nowhere any more.
    MoveHover(state, nullptr);
    // Cleared after the events, so handlers still find the pointer pressed. The id, lastPress and
    // click data stay for the next PointerDown to count repeats.
    state.inUse = false;
    state.press = {};
    state.drag = {};
    state.dragging = false;
}

void EventSystem::PointerUp(std::int32_t id, glm::vec2 position) {
    if (PointerState* state = Find(id)) Release(*state, position, true);
}

void EventSystem::PointerCancel(std::int32_t id, glm::vec2 position) {
    if (PointerState* state = Find(id)) Release(*state, position, false);
}

// Characters go first and submit last, so text arriving together with return is entered before the
// edit ends.
void EventSystem::Type(std::u32string_view characters, bool backspace, bool submit) {
    Send<ITextInputHandler>(Selected(), [&](ITextInputHandler& h) {
        for (char32_t c : characters) h.OnCharacter(c);
        if (backspace) h.OnBackspace();
        if (submit) h.OnSubmit();
    });
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
    UiElement* target = FindHandlerTarget<IScrollHandler>(Raycast(position));
    if (target == nullptr) return;
    // Scrolling needs no pressed pointer, so it fills its own data and leaves the press fields at
    // their defaults.
    PointerEventData data;
    data.pointerId = kMousePointerId;
    data.position = position;
    data.scrollDelta = delta;
    Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace engine
