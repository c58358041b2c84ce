/*
 * Owns the canvases and drives them: each update advances time, tweens and canvases, lays
 * everything out, and then passes the frame's input to the event handling. One list owns the
 * canvases while a second holds them in sort order for updating and drawing. A system made with a
 * world registers itself there, one per world, and is updated at the start of the frame.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/WorldLocal.h"

#include <algorithm>

namespace engine {

UiSystem::UiSystem() : _events(&_canvases) {}

UiSystem::UiSystem(World& world) : UiSystem() {
    if (WorldLocal<UiSystem>::Get(world) != nullptr) {
        throw InvalidOperationException("The world already has a user interface.");
    }
    if (InputSystem::Of(world) == nullptr) {
        throw InvalidOperationException("The user interface needs the world's input system, made before it.");
    }
    // Set only after both checks. As the constructor delegates, a throw above still runs the
    // destructor, which must not unregister the system already in the world.
    _world = &world;
    WorldLocal<UiSystem>::Set(world, this);
    world.AddSubsystem(*this);
}

UiSystem::~UiSystem() {
    if (_world == nullptr) return;
    _world->RemoveSubsystem(*this);
    WorldLocal<UiSystem>::Set(*_world, nullptr);
}

UiSystem* UiSystem::Of(const World& world) {
    return WorldLocal<UiSystem>::Get(world);
}

void UiSystem::OnBeginFrame() {
    const InputSystem* input = InputSystem::Of(*_world);
    if (input == nullptr) {
        Update(_world->GetTime().UnscaledDeltaTime());
    } else {
        Update(_world->GetTime().UnscaledDeltaTime(), input->GetInput());
    }
}

Canvas& UiSystem::CreateCanvas(std::string name, int sortOrder) {
    auto canvas = std::make_unique<Canvas>(std::move(name));
    canvas->SetSortOrder(sortOrder);
    Canvas& ref = *canvas;
    _owned.push_back(std::move(canvas));
    // The reference stays valid when either list grows or is sorted, because the canvas itself
    // lives on the heap.
    _canvases.push_back(&ref);
    SortCanvases();
    return ref;
}

// If names repeat, the canvas with the lowest sort order is found.
Canvas* UiSystem::FindCanvas(std::string_view name) const {
    for (Canvas* canvas : _canvases)
        if (canvas->Name() == name) return canvas;
    return nullptr;
}

void UiSystem::DestroyCanvas(Canvas& canvas) {
    auto it = std::find_if(_owned.begin(), _owned.end(), [&](const auto& c) { return c.get() == &canvas; });
    if (it == _owned.end())
        throw ArgumentException("The canvas does not belong to this interface.", "canvas");
    // Taken out of the sorted list before it is destroyed, so no dangling pointer stays there.
    std::erase(_canvases, &canvas);
    _owned.erase(it);
}

void UiSystem::SortCanvases() {
    // Stable: canvases of equal order keep their creation order.
    std::stable_sort(_canvases.begin(), _canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
}

void UiSystem::Layout() {
    for (Canvas* canvas : _canvases) {
        if (canvas->ActiveSelf()) canvas->LayoutFor(_screenSize);
    }
}

// Layout comes last so that it picks up what the tweens and canvases changed in this step.
void UiSystem::Update(float unscaledDelta) {
    _time += unscaledDelta;
    _tweens.Update(unscaledDelta);
    for (Canvas* canvas : _canvases) canvas->Advance(unscaledDelta);
    Layout();
}

void UiSystem::Update(float unscaledDelta, const Input& input) {
    // Runs first so that pointer events are tested against this frame's layout, not the previous
    // one.
    Update(unscaledDelta);
    for (const PointerEvent& event : input.PointerEvents()) {
        // Listeners hear of the event before any element reacts to it.
        _pointerArriving.Raise(event);
        switch (event.type) {
            case PointerEventType::Down:
                _events.PointerDown(event.id, event.position, _time);
                break;
            case PointerEventType::Move:
                _events.PointerMove(event.id, event.position);
                break;
            case PointerEventType::Up:
                _events.PointerUp(event.id, event.position);
                break;
            case PointerEventType::Cancel:
                _events.PointerCancel(event.id, event.position);
                break;
        }
    }
    if (input.MouseScrollDelta() != glm::vec2(0.0f))
        _events.Scroll(input.MousePosition(), input.MouseScrollDelta());
    // Backspace and Return are checked separately because they can be pressed in a frame with no
    // typed text.
    if (!input.TypedText().empty() || input.GetKeyDown(KeyCode::Backspace) ||
        input.GetKeyDown(KeyCode::Return)) {
        _events.Type(input.TypedText(), input.GetKeyDown(KeyCode::Backspace),
                     input.GetKeyDown(KeyCode::Return));
    }
}

void UiSystem::AppendDrawList(Batch2D& batch) {
    // Laid out again because input handlers may have changed elements since the update. The
    // caller's clip is put back at the end, as each element sets its own.
    Layout();
    const ScreenRect clip = batch.Clip();
    for (const Canvas* canvas : _canvases) canvas->AppendTo(batch);
    batch.SetClip(clip);
}

// Returns the system's own list, which the next call clears and refills.
const Batch2D& UiSystem::BuildDrawList() {
    _drawList.Clear();
    AppendDrawList(_drawList);
    return _drawList;
}

}  // namespace engine
