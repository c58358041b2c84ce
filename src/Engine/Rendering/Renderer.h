#pragma once

#include "Engine/Rendering/Batch2D.h"
#include "Engine/Rendering/CameraView.h"
#include "Engine/Rendering/DebugDraw.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/InstanceBatcher.h"
#include "Engine/Rendering/RenderList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Window;
class GlProgram;
class GpuMesh;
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
    void DrawShadowPass(const glm::mat4& sunViewProjection, int size);
    void DrawSurfaces(const ShadowCamera& sun, bool shadows);
    void DrawSky();
    void DrawDebugLines();
    void DrawScreen();

    Window& _window;
    Environment _environment;
    DebugDraw _debug;
    Batch2D _screen;
    InstanceBatcher _batcher;
    CameraView _view;
    FrameRenderStats _lastFrame;

    std::unique_ptr<GlProgram> _surfaceProgram;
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
