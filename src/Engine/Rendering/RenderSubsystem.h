#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Rendering/RenderList.h"

namespace engine {

class Renderer;
class World;

// Phase 8 of the frame: draws the world's static lists and every active MeshRenderer from its
// main camera. The per-frame list keeps its memory, so a steady scene allocates nothing.
class RenderSubsystem final : public ISubsystem {
public:
    RenderSubsystem(World& world, Renderer& renderer);

    std::string_view SubsystemName() const override { return "Rendering"; }
    void OnRender() override;

    // The active mesh renderers of `world` as draw items (no GL; used by OnRender).
    static void Gather(const World& world, RenderList& out);

private:
    World& _world;
    Renderer& _renderer;
    RenderList _dynamic;
};

}  // namespace engine
