#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Rendering/RenderList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class MeshRenderer;
class Renderer;
class World;

// Phase 8 of the frame: draws the world's static lists and every active MeshRenderer from its
// main camera, then tells the renderers what the camera saw of them. The per-frame lists keep
// their memory, so a steady scene allocates nothing. Joins the world's frame when made and leaves
// it when destroyed.
class RenderSubsystem final : public ISubsystem {
public:
    RenderSubsystem(World& world, Renderer& renderer);
    ~RenderSubsystem() override;
    RenderSubsystem(const RenderSubsystem&) = delete;
    RenderSubsystem& operator=(const RenderSubsystem&) = delete;

    std::string_view SubsystemName() const override { return "Rendering"; }
    void OnRender() override;

    // The active mesh renderers of `world` as draw items (no GL; used by OnRender). `sources`
    // receives the renderer of each item, in the same order.
    static void Gather(const World& world, RenderList& out, std::vector<MeshRenderer*>& sources);

    // Gives each renderer its cull result of this frame (1 seen, 0 culled); those that changed
    // tell their listeners. Renderers switched off meanwhile (by a listener) are passed over.
    static void UpdateVisibility(std::span<MeshRenderer* const> sources, std::span<const std::uint8_t> seen);

private:
    World& _world;
    Renderer& _renderer;
    RenderList _dynamic;
    std::vector<MeshRenderer*> _sources;
    std::vector<std::uint8_t> _seen;
};

}  // namespace engine
