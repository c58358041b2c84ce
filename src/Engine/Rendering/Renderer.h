#pragma once

#include "Engine/Rendering/Batch2D.h"
#include "Engine/Rendering/CameraView.h"
#include "Engine/Rendering/DebugDraw.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/InstanceBatcher.h"
#include "Engine/Rendering/MeshData.h"
#include "Engine/Rendering/RenderList.h"
#include "Engine/Rendering/Shaders.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Window;
class GlProgram;
class GpuMesh;
struct QualityLevel;
class GlBatcher2D;
class Font;
struct ShadowCamera;

struct FrameRenderStats {
    int drawCalls = 0;
    int visibleInstances = 0;
    int culledInstances = 0;
};

// The forward renderer: sun shadow map, instanced opaque surfaces (one draw per mesh and
// material in use), gradient sky, fog, debug lines and labels, then screen-space 2D on top.
// Needs the window's GL context to be current; never built headless.
class Renderer {
public:
    using OverlayHook = std::function<void(Batch2D&)>;

    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A frame: Begin with the eye, Submit any number of lists, End draws (no swap). `seen`, when
    // given, receives the cull result of each item (see InstanceBatcher::Add).
    void BeginFrame(const CameraView& view);
    void Submit(const RenderList& list, std::span<std::uint8_t> seen = {});
    void EndFrame();

    Environment& GetEnvironment() { return _environment; }
    DebugDraw& Debug() { return _debug; }
    const FrameRenderStats& LastFrame() const { return _lastFrame; }
    const CameraView& View() const { return _view; }
    int ScreenWidth() const;
    int ScreenHeight() const;

    // Hooks add screen-space content each frame after the 3D scene and the debug labels (UI,
    // HUD), in screen pixels with a lower-left origin.
    int AddOverlayHook(OverlayHook hook);
    void RemoveOverlayHook(int id);

    // The back buffer as RGBA8, rows top to bottom; call after EndFrame, before the swap.
    void ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

private:
    void EnsureShadowMap(int size);
    void UploadInstances();
    // One draw of the instances of slots `from`..`to` (adjacent in the instance buffer).
    void DrawSlots(MeshKind mesh, Material material, MeshDetail detail, InstanceSlot from,
                   InstanceSlot to) const;
    void DrawShadowPass(const glm::mat4& sunViewProjection, int size);
    void SetSurfaceUniforms(const GlProgram& program, const ShadowCamera& sun) const;
    void DrawSurfaces(const ShadowCamera& sun, shaders::ShadowLookup shadows);
    void DrawSky();
    void DrawDebugLines();
    void DrawScreen();

    Window& _window;
    Environment _environment;
    DebugDraw _debug;
    Batch2D _screen;
    InstanceBatcher _batcher;
    CameraView _view;
    const QualityLevel* _quality = nullptr;
    FrameRenderStats _lastFrame;
    // Where each (mesh, material, slot) group starts in its mesh's instance buffer this frame.
    static constexpr std::size_t FirstIndex(int mesh, int material, int slot) {
        return static_cast<std::size_t>((mesh * kMaterialCount + material) * kInstanceSlotCount + slot);
    }
    std::array<std::size_t, kMeshKindCount * kMaterialCount * kInstanceSlotCount> _firstInstance{};

    static constexpr std::size_t SurfaceProgramIndex(const shaders::SurfaceVariant& variant) {
        return static_cast<std::size_t>(variant.shadows) * 2 + (variant.specular ? 1 : 0);
    }
    std::array<std::unique_ptr<GlProgram>, shaders::kShadowLookupCount * 2> _surfacePrograms;
    std::unique_ptr<GlProgram> _shadowProgram;
    std::unique_ptr<GlProgram> _skyProgram;
    std::unique_ptr<GlProgram> _lineProgram;
    std::array<std::unique_ptr<GpuMesh>, kMeshKindCount> _meshes;
    std::unique_ptr<GlBatcher2D> _screenBatcher;
    std::shared_ptr<Font> _labelFont;

    unsigned int _shadowFramebuffer = 0;
    unsigned int _shadowTexture = 0;
    int _shadowSize = 0;
    unsigned int _emptyVao = 0;
    unsigned int _lineVao = 0;
    unsigned int _lineBuffer = 0;
    std::size_t _lineCapacity = 0;

    struct Hook {
        int id;
        OverlayHook function;
    };
    std::vector<Hook> _overlayHooks;
    int _nextHookId = 1;
};

}  // namespace engine
