#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Rendering/Batch2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Tweens.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Input;
class World;

// Owns the canvases, the event system and the tweens. Once per frame, after
// the input has begun its frame: Update runs tweens and widget animation on
// unscaled time, lays the canvases out and hands the frame's pointer events to
// the event system. When a frame is drawn, AppendDrawList lays out again (so
// changes made by game code this frame show) and adds what to draw to the
// renderer's screen batch. Nothing here needs a window, so tests tap and drag
// headless.
//
// Made for a world, it runs at the start of each frame (after the world's
// input system, which must be made first) and components reach it through
// UiSystem::Of(GetWorld()).
class UiSystem final : public ISubsystem {
public:
    UiSystem();
    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Null when the world has none.
    static UiSystem* Of(const World& world);

    Canvas& CreateCanvas(std::string name, int sortOrder = 0);
    void DestroyCanvas(Canvas& canvas);
    // The first canvas of that name, lowest sort order first; null when there is none.
    Canvas* FindCanvas(std::string_view name) const;
    // Re-sorts after a canvas's sort order changed.
    void SortCanvases();

    void SetScreenSize(glm::vec2 pixels) { _screenSize = pixels; }
    glm::vec2 ScreenSize() const { return _screenSize; }

    EventSystem& Events() { return _events; }
    // Raised with each pointer event just before the event system routes it, so a listener can
    // still change what the pointer lands on (controls that appear under the first touch).
    Event<const PointerEvent&>& PointerArriving() { return _pointerArriving; }
    Tweens& GetTweens() { return _tweens; }
    // Unscaled seconds the interface has run.
    float Time() const { return _time; }

    void Update(float unscaledDelta, const Input& input);
    // The same without pointer input (tests driving the event system directly).
    void Update(float unscaledDelta);
    void Layout();
    // Lays out and adds every canvas, lowest sort order first; the batch's clip is kept.
    void AppendDrawList(Batch2D& batch);
    // The same into a batch of its own, cleared first (headless checks of what is drawn).
    const Batch2D& BuildDrawList();

    std::string_view SubsystemName() const override { return "UI"; }
    void OnBeginFrame() override;

private:
    World* _world = nullptr;
    std::vector<std::unique_ptr<Canvas>> _owned;
    std::vector<Canvas*> _canvases;  // by sort order, lowest first
    EventSystem _events;
    Event<const PointerEvent&> _pointerArriving;
    Tweens _tweens;
    Batch2D _drawList;
    glm::vec2 _screenSize{1280.0f, 720.0f};
    float _time = 0.0f;
};

}  // namespace engine
