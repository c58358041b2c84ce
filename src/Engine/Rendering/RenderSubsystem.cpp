#include "Engine/Rendering/RenderSubsystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/StaticRenderList.h"

namespace engine {

RenderSubsystem::RenderSubsystem(World& world, Renderer& renderer) : _world(world), _renderer(renderer) {
    _dynamic.Reserve(4096);
}

void RenderSubsystem::Gather(const World& world, RenderList& out) {
    out.Clear();
    for (const MeshRenderer* renderer : MeshRenderer::Active()) {
        if (&renderer->GetWorld() != &world) continue;
        const GameObject& object = renderer->GetGameObject();
        out.Add(renderer->Mesh(), renderer->GetMaterial(),
                renderer->GetTransform().LocalToWorldMatrix() * renderer->Offset(), renderer->GetColor(),
                object.Layer());
    }
}

void RenderSubsystem::OnRender() {
    Camera* camera = Camera::Main();
    if (camera == nullptr || &camera->GetWorld() != &_world) {
        // No eye: sky and screen overlays only, so menus still draw.
        _renderer.BeginFrame(CameraView{});
        _renderer.EndFrame();
        return;
    }
    camera->SetScreenSize(_renderer.ScreenWidth(), _renderer.ScreenHeight());
    Gather(_world, _dynamic);
    _renderer.BeginFrame(camera->View());
    for (const StaticRenderList* list : StaticRenderList::Active()) {
        if (&list->GetWorld() == &_world) _renderer.Submit(list->List());
    }
    _renderer.Submit(_dynamic);
    _renderer.EndFrame();
}

}  // namespace engine
