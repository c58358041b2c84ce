#include "Engine/Rendering/RenderSubsystem.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/StaticRenderList.h"

namespace engine {

RenderSubsystem::RenderSubsystem(World& world, Renderer& renderer) : _world(world), _renderer(renderer) {
    constexpr std::size_t kExpectedRenderers = 4096;
    _dynamic.Reserve(kExpectedRenderers);
    _sources.reserve(kExpectedRenderers);
    _seen.reserve(kExpectedRenderers);
    world.AddSubsystem(*this);
}

RenderSubsystem::~RenderSubsystem() {
    _world.RemoveSubsystem(*this);
}

void RenderSubsystem::Gather(const World& world, RenderList& out, std::vector<MeshRenderer*>& sources) {
    out.Clear();
    sources.clear();
    for (MeshRenderer* renderer : MeshRenderer::Active()) {
        if (&renderer->GetWorld() != &world) continue;
        const GameObject& object = renderer->GetGameObject();
        out.Add(renderer->Mesh(), renderer->GetMaterial(),
                renderer->GetTransform().LocalToWorldMatrix() * renderer->Offset(), renderer->GetColor(),
                object.Layer());
        sources.push_back(renderer);
    }
}

void RenderSubsystem::UpdateVisibility(std::span<MeshRenderer* const> sources,
                                       std::span<const std::uint8_t> seen) {
    if (seen.size() != sources.size()) throw ArgumentException("Needs one cull result per renderer.", "seen");
    for (std::size_t i = 0; i < sources.size(); ++i) {
        MeshRenderer& renderer = *sources[i];
        const bool visible = seen[i] != 0;
        if (renderer.IsVisible() == visible) continue;  // the steady case: nothing to tell
        // Destruction waits for the frame's end, so the pointer holds; a listener may have
        // switched the renderer off meanwhile, which already counted as leaving the view.
        if (renderer.IsActiveAndEnabled()) renderer.SetVisible(visible);
    }
}

void RenderSubsystem::OnRender() {
    Gather(_world, _dynamic, _sources);
    _seen.assign(_sources.size(), 0);
    Camera* camera = Camera::Main();
    if (camera == nullptr || &camera->GetWorld() != &_world) {
        // No eye: sky and screen overlays only, so menus still draw; nothing is seen.
        _renderer.BeginFrame(CameraView{});
        _renderer.EndFrame();
    } else {
        camera->SetScreenSize(_renderer.ScreenWidth(), _renderer.ScreenHeight());
        _renderer.BeginFrame(camera->View());
        for (const StaticRenderList* list : StaticRenderList::Active()) {
            if (&list->GetWorld() == &_world) _renderer.Submit(list->List());
        }
        _renderer.Submit(_dynamic, _seen);
        _renderer.EndFrame();
    }
    // After drawing: what the listeners change shows from the next frame on.
    UpdateVisibility(_sources, _seen);
}

}  // namespace engine
