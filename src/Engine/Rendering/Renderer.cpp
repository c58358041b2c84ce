/*
 * Draws a frame with OpenGL from lists of primitive shapes. BeginFrame fixes the view and quality
 * level, Submit passes lists to the batcher, and EndFrame does the GL drawing: shadow map,
 * surfaces, sky, debug lines, then the 2D overlay. The batcher sorts instances into groups by
 * mesh, material and slot; UploadInstances packs these into one buffer per mesh and notes where
 * each begins, and the shadow and surface passes both draw ranges out of it. The passes share GL
 * state such as culling and depth writes, so each puts back what the next relies on.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/DrawCounter.h"
#include "Engine/Rendering/Font.h"
#include "Engine/Rendering/GlBatcher2D.h"
#include "Engine/Rendering/GlProgram.h"
#include "Engine/Rendering/GpuMesh.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Shaders.h"
#include "Engine/Rendering/ShadowCamera.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shader values of one material. A specular above zero also selects the specular variant of the
// surface program.
struct MaterialLook {
    float specular;
    float shininess;
    bool emissive;
};

// Indexed by the Material value, so the rows must stay in the enum's order.
constexpr std::array<MaterialLook, kMaterialCount> kMaterialLooks{{
    {0.0f, 1.0f, false},    // Matte
    {0.45f, 48.0f, false},  // Glossy
    {0.45f, 48.0f, false},  // Glass
    {0.0f, 1.0f, true},     // Emissive
    {0.0f, 1.0f, false},    // Ground
}};

constexpr std::array<Material, kMaterialCount> kDrawOrder{Material::Matte, Material::Glossy, Material::Glass,
                                                          Material::Emissive, Material::Ground};

void SetVec3(const GlProgram& program, const char* name, const glm::vec3& value) {
    glUniform3fv(program.Uniform(name), 1, glm::value_ptr(value));
}
void SetColor(const GlProgram& program, const char* name, Color color) {
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}
void SetMat4(const GlProgram& program, const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

// Grows `buffer` to hold `bytes` and uploads them, orphaning the old storage.
void StreamInto(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    // Capacity at least doubles when it grows, so slowly rising sizes rarely reallocate at a new
    // size: from 100 bytes, a need of 120 gives 200 and a need of 500 gives 500.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Fresh storage on each call spares the driver from waiting for earlier draws that still read
    // the old contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

}  // namespace

Renderer::Renderer(Window& window) : _window(window), _quality(&QualitySettings::CurrentLevel()) {
    if (window.IsHeadless())
        throw InvalidOperationException("The renderer needs a window; none exists headless.");

    // Every pairing of shadow look-up and specular is built up front, so a change of quality level
    // only picks another program and compiles nothing mid-game.
    for (int shadows = 0; shadows < shaders::kShadowLookupCount; ++shadows) {
        for (const bool specular : {false, true}) {
            const shaders::SurfaceVariant variant{static_cast<shaders::ShadowLookup>(shadows), specular};
            _surfacePrograms[SurfaceProgramIndex(variant)] = std::make_unique<GlProgram>(
                "surface", shaders::SurfaceVertex(variant), shaders::SurfaceFragment(variant));
        }
    }
    _shadowProgram = std::make_unique<GlProgram>("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    _skyProgram = std::make_unique<GlProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    _lineProgram = std::make_unique<GlProgram>("line", shaders::kLineVertex, shaders::kLineFragment);
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        _meshes[static_cast<std::size_t>(kind)] = std::make_unique<GpuMesh>(static_cast<MeshKind>(kind));
    }

    // The sky draw has no vertex attributes, yet a core profile context still demands a bound
    // vertex array.
    glGenVertexArrays(1, &_emptyVao);

    glGenVertexArrays(1, &_lineVao);
    glGenBuffers(1, &_lineBuffer);
    glBindVertexArray(_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, _lineBuffer);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment. StreamInto later replaces the
    // storage under the same buffer name, so this layout need not be set again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DebugLineVertex),
                          reinterpret_cast<void*>(offsetof(DebugLineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(DebugLineVertex),
                          reinterpret_cast<void*>(offsetof(DebugLineVertex, color)));

    _screenBatcher = std::make_unique<GlBatcher2D>();
    _labelFont = Font::Default();
}

// The shadow names are 0 while shadows are off, which GL's delete calls ignore. The GL context
// must still be current here.
Renderer::~Renderer() {
    glDeleteTextures(1, &_shadowTexture);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteBuffers(1, &_lineBuffer);
    glDeleteVertexArrays(1, &_lineVao);
    glDeleteVertexArrays(1, &_emptyVao);
}

int Renderer::ScreenWidth() const {
    return _window.Width();
}
int Renderer::ScreenHeight() const {
    return _window.Height();
}

// The window's shape overrides the view's own aspect, except at zero height, where dividing would
// fail. The quality level is held by pointer until the next call, so a change made between
// BeginFrame and EndFrame cannot mix two levels in one frame. A shadow reach of 0 tells the
// batcher that the level has no shadows.
void Renderer::BeginFrame(const CameraView& view) {
    _view = view;
    if (_window.Height() > 0) _view.aspect = float(_window.Width()) / float(_window.Height());
    _quality = &QualitySettings::CurrentLevel();
    _batcher.Begin(_view, {.shadowReach = _quality->shadowMapSize > 0 ? _quality->shadowDistance : 0.0f,
                           .coarseBelow = _quality->coarseBelow,
                           .cullScale = _quality->cullScale});
}

void Renderer::Submit(const RenderList& list, std::span<std::uint8_t> seen) {
    _batcher.Add(list, seen);
}

void Renderer::EndFrame() {
    // This count is dropped; the one taken at the end is kept, so the frame's figure covers only
    // the draws in between.
    DrawCounter::Take();
    const QualityLevel& quality = *_quality;
    EnsureShadowMap(quality.shadowMapSize);
    const bool shadows = quality.shadowMapSize > 0;
    const ShadowCamera sun =
        ShadowCamera::Fit(_view, _environment.sunDirection, quality.shadowDistance, quality.shadowMapSize);

    // Sorting comes before the upload, which copies the groups in their present order. One upload
    // then serves both the shadow and the surface pass.
    _batcher.SortNearestFirst();
    UploadInstances();
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal rather than less: the sky lies at the far plane, exactly the depth the buffer
    // is cleared to, and would otherwise be rejected.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    if (shadows) DrawShadowPass(sun.viewProjection, quality.shadowMapSize);

    // The shadow pass leaves its own framebuffer and viewport set, so both return to the window
    // here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _window.Width(), _window.Height());
    // glClear obeys the depth mask: with writes off, the clear below would do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);  // the sky covers every pixel the scene leaves
    // Low has a map size of 0 and gets None, Medium (512, not soft) gets Hard, and High (1024,
    // soft) gets Filtered.
    DrawSurfaces(sun, !shadows              ? shaders::ShadowLookup::None
                      : quality.softShadows ? shaders::ShadowLookup::Filtered
                                            : shaders::ShadowLookup::Hard);
    DrawSky();
    DrawDebugLines();
    DrawScreen();

    _lastFrame = {DrawCounter::Take(), _batcher.VisibleCount(), _batcher.CulledCount()};
    // Cleared only now, since DrawDebugLines reads the lines and DrawScreen the labels.
    _debug.Clear();
}

// Rebuilds the shadow texture and framebuffer only when the size changes, as from Medium's 512 to
// High's 1024. Size 0 just frees them and leaves both names at 0.
void Renderer::EnsureShadowMap(int size) {
    if (size == _shadowSize) return;
    glDeleteTextures(1, &_shadowTexture);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    _shadowTexture = 0;
    _shadowFramebuffer = 0;
    _shadowSize = size;
    if (size == 0) return;
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    // Sixteen bits keep steps of a few millimetres over the sun's depth range, well under the bias, and
    // halve what each look-up pulls through the cache on software GL.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A look-up past the map's border repeats the edge texel instead of wrapping round to shadows
    // from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling yields the result of comparing a reference depth with the stored one, not the depth
    // itself. The shader therefore has to read this texture through a shadow sampler.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // The framebuffer has depth only, so colour drawing and reading are switched off; some GL
    // versions call it incomplete otherwise.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw InvalidOperationException("The shadow map framebuffer is incomplete.");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Lays out each mesh's instances material by material and, within a material, slot by slot,
// without gaps. Groups of 3, 5 and 2 instances start at 0, 3 and 8. A mesh with no instances is
// skipped and keeps its old start indices, which DrawSlots does not read when the count is 0.
void Renderer::UploadInstances() {
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        const auto mesh = static_cast<MeshKind>(kind);
        std::size_t total = 0;
        for (int m = 0; m < kMaterialCount; ++m) total += _batcher.Count(mesh, static_cast<Material>(m));
        if (total == 0) continue;
        GpuMesh& gpu = *_meshes[static_cast<std::size_t>(kind)];
        gpu.BeginUpload(total);
        std::size_t first = 0;
        for (int m = 0; m < kMaterialCount; ++m) {
            for (int slot = 0; slot < kInstanceSlotCount; ++slot) {
                const auto& group =
                    _batcher.Group(mesh, static_cast<Material>(m), static_cast<InstanceSlot>(slot));
                _firstInstance[FirstIndex(kind, m, slot)] = first;
                gpu.Upload(first, group);
                first += group.size();
            }
        }
    }
}

// Neighbouring slots lie next to each other in the buffer, so a run of them needs a single draw:
// slots of 3 and 5 instances starting at 0 become first 0, count 8. `from` must not come after
// `to` in the enum, and reordering InstanceSlot changes what both passes draw.
void Renderer::DrawSlots(MeshKind mesh, Material material, MeshDetail detail, InstanceSlot from,
                         InstanceSlot to) const {
    std::size_t count = 0;
    for (int slot = static_cast<int>(from); slot <= static_cast<int>(to); ++slot)
        count += _batcher.Group(mesh, material, static_cast<InstanceSlot>(slot)).size();
    if (count == 0) return;
    const std::size_t first = _firstInstance[FirstIndex(static_cast<int>(mesh), static_cast<int>(material),
                                                        static_cast<int>(from))];
    _meshes[static_cast<std::size_t>(mesh)]->Draw(detail, first, count);
}

void Renderer::DrawShadowPass(const glm::mat4& sunViewProjection, int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Front faces culled: the back side writes depth, which hides most self-shadowing acne.
    glCullFace(GL_FRONT);
    _shadowProgram->Use();
    SetMat4(*_shadowProgram, "uLightViewProjection", sunViewProjection);
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        const auto mesh = static_cast<MeshKind>(kind);
        if (mesh == MeshKind::Plane) continue;  // flat ground casts nothing
        // Round casters all take the coarse form: a shadow's outline is a few texels, where half
        // the segments do not show, and the pass then draws each of them once.
        const MeshDetail detail = HasCoarseForm(mesh) ? MeshDetail::Coarse : MeshDetail::Fine;
        // Fine and coarse casters are adjacent slots, so one call covers both with the same mesh
        // form, whichever form the surface pass gives them.
        for (int m = 0; m < kShadowCasterMaterials; ++m)
            DrawSlots(mesh, static_cast<Material>(m), detail, InstanceSlot::FineCaster,
                      InstanceSlot::CoarseCaster);
    }
    // The surface pass expects back faces to be culled again.
    glCullFace(GL_BACK);
}

// Uniform values belong to a program, so each surface program needs the full set. `p` must already
// be in use, since glUniform calls act on the current program.
void Renderer::SetSurfaceUniforms(const GlProgram& p, const ShadowCamera& sun) const {
    SetMat4(p, "uViewProjection", _view.ViewProjection());
    SetMat4(p, "uLightViewProjection", sun.viewProjection);
    // A texel and a half along the normal and two centimetres towards the sun: enough that no
    // face shadows itself, small enough that a shadow still starts at its caster's foot.
    glUniform1f(p.Uniform("uShadowNormalOffset"), sun.texelSize * 1.5f);
    // Map depth runs from 0 to 1 over the sun's depth range, so the distance is divided by it:
    // over 200 m, 0.02 m becomes 0.0001.
    glUniform1f(p.Uniform("uShadowBias"), 0.02f / sun.depthRange);
    // One texel's width in texture coordinates, about 0.00098 for a 1024 map. Without a map it is
    // 0, which avoids dividing by zero.
    glUniform1f(p.Uniform("uShadowTexel"), _shadowSize > 0 ? 1.0f / float(_shadowSize) : 0.0f);
    // The stored direction is the way the light travels, and the shaders want the way back. It
    // must not be zero, or normalising it gives no usable direction.
    SetVec3(p, "uToSun", -glm::normalize(_environment.sunDirection));
    SetColor(p, "uSunColor", _environment.sunColor);
    const float ambient = _environment.ambientStrength;
    const Color sky = _environment.skyHorizon;
    const Color ground = _environment.groundAmbient;
    glUniform3f(p.Uniform("uSkyAmbient"), sky.r * ambient, sky.g * ambient, sky.b * ambient);
    glUniform3f(p.Uniform("uGroundAmbient"), ground.r * ambient, ground.g * ambient, ground.b * ambient);
    SetVec3(p, "uCameraPosition", _view.position);
    // The same colour as the sky's horizon, so distant surfaces fade into the sky behind them.
    SetColor(p, "uFogColor", _environment.skyHorizon);
    glUniform1f(p.Uniform("uFogDensity"), _environment.fogDensity);
    // Texture unit 0, where DrawSurfaces binds the shadow map.
    glUniform1i(p.Uniform("uShadowMap"), 0);
}

void Renderer::DrawSurfaces(const ShadowCamera& sun, shaders::ShadowLookup shadows) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows != shaders::ShadowLookup::None ? _shadowTexture : 0);
    const GlProgram* current = nullptr;
    for (const Material material : kDrawOrder) {
        const MaterialLook& look = kMaterialLooks[static_cast<std::size_t>(material)];
        const GlProgram& p = *_surfacePrograms[SurfaceProgramIndex({shadows, look.specular > 0.0f})];
        // Programs change only where the specular variant does: Matte starts on the plain one,
        // Glossy and Glass share the specular one, Emissive and Ground share the plain one again.
        // That makes three switches for five materials, and reordering kDrawOrder could add more.
        if (&p != current) {
            p.Use();
            SetSurfaceUniforms(p, sun);
            current = &p;
        }
        // Set for each material even when the program stays: Emissive and Ground share one but
        // differ in uEmissive.
        glUniform1f(p.Uniform("uSpecular"), look.specular);
        glUniform1f(p.Uniform("uShininess"), look.shininess);
        glUniform1f(p.Uniform("uEmissive"), look.emissive ? 1.0f : 0.0f);
        for (int kind = 0; kind < kMeshKindCount; ++kind) {
            const auto mesh = static_cast<MeshKind>(kind);
            // Planes are seen from above only; keep them two-sided against odd camera angles.
            if (mesh == MeshKind::Plane) glDisable(GL_CULL_FACE);
            // Two calls, as fine and coarse are different geometry. The slot order mirrors itself
            // around the casters, which lets this pass and the shadow pass each draw unbroken
            // runs.
            DrawSlots(mesh, material, MeshDetail::Fine, InstanceSlot::FineUnshadowed,
                      InstanceSlot::FineCaster);
            DrawSlots(mesh, material, MeshDetail::Coarse, InstanceSlot::CoarseCaster,
                      InstanceSlot::CoarseUnshadowed);
            if (mesh == MeshKind::Plane) glEnable(GL_CULL_FACE);
        }
    }
}

void Renderer::DrawSky() {
    const GlProgram& p = *_skyProgram;
    p.Use();
    // The inverse lets the shader turn a screen position back into a point in the world, and so
    // into a viewing direction.
    SetMat4(p, "uInverseViewProjection", glm::inverse(_view.ViewProjection()));
    SetVec3(p, "uCameraPosition", _view.position);
    SetColor(p, "uZenith", _environment.skyZenith);
    SetColor(p, "uHorizon", _environment.skyHorizon);
    SetColor(p, "uGround", _environment.groundAmbient);
    SetVec3(p, "uToSun", -glm::normalize(_environment.sunDirection));
    SetColor(p, "uSunColor", _environment.sunColor);
    glDepthMask(GL_FALSE);  // drawn last on the far plane: only pixels nothing else covered
    // With culling off, the winding of the sky's triangle does not matter.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_emptyVao);
    // Three vertices without any buffer: the vertex shader has only the vertex index to place them
    // by.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DrawCounter::Count();
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawDebugLines() {
    const auto lines = _debug.LineVertices();
    if (lines.empty()) return;
    _lineProgram->Use();
    SetMat4(*_lineProgram, "uViewProjection", _view.ViewProjection());
    glBindVertexArray(_lineVao);
    StreamInto(_lineBuffer, _lineCapacity, lines.data(), lines.size_bytes());
    // The count is in vertices, two for each line.
    glDrawArrays(GL_LINES, 0, GLsizei(lines.size()));
    DrawCounter::Count();
}

// Collects label boxes, label text and whatever the overlay hooks add into one 2D list, draws it
// in one go and empties it for the next frame.
void Renderer::DrawScreen() {
    const int width = _window.Width();
    const int height = _window.Height();
    constexpr int kLabelPixels = 16;
    SizedFont& labelFont = _labelFont->AtSize(kLabelPixels);
    for (const DebugLabel& label : _debug.Labels()) {
        const glm::vec3 screen = _view.WorldToScreen(label.position, float(width), float(height));
        // Points behind the camera would otherwise project to misleading places on the screen.
        if (screen.z <= 0.0f) continue;
        // Centred above the point; the screen projection counts rows from the top.
        const std::string_view text(label.text.data());
        const glm::vec2 extent = _labelFont->Measure(text, kLabelPixels);
        // The overlay counts y from the bottom: in a 1080-pixel-high window, a point at row 100
        // gives y 980. A label 60 wide at x 400 starts at 370.
        const glm::vec2 lowerLeft{screen.x - extent.x / 2, float(height) - screen.y};
        // The dark box reaches 3 pixels past the text at the sides and 2 above and below. It is
        // added first so that the text lies on top.
        _screen.AddRect({lowerLeft - glm::vec2(3, 2), lowerLeft + extent + glm::vec2(3, 2)},
                        {0, 0, 0, 0.55f});
        _screen.AddText(labelFont, lowerLeft, text,
                        {label.color.r, label.color.g, label.color.b, label.color.a});
    }
    // Hooks run in the order they were added. The loop walks the vector itself, so a hook must not
    // add or remove hooks while it runs.
    for (const Hook& hook : _overlayHooks) hook.function(_screen);
    _screenBatcher->Draw(_screen, width, height);
    _screen.Clear();
}

// Ids come from a rising counter rather than the position, so an id still names its hook after
// others have been removed.
int Renderer::AddOverlayHook(OverlayHook hook) {
    _overlayHooks.push_back({_nextHookId, std::move(hook)});
    return _nextHookId++;
}

// An unknown id removes nothing.
void Renderer::RemoveOverlayHook(int id) {
    std::erase_if(_overlayHooks, [id](const Hook& hook) { return hook.id == id; });
}

// Copies the window's picture as tightly packed RGBA rows, top row first, the order WritePng
// takes. Call it after EndFrame and before the buffers are swapped, since a swap leaves the back
// buffer's contents undefined.
void Renderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    width = _window.Width();
    height = _window.Height();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run bottom to top.
    for (int y = 0; y < height / 2; ++y) {
        // Swaps each row with its mirror image: with 5 rows, 0 with 4 and 1 with 3, while the
        // middle row stays where it is.
        std::swap_ranges(rgba.begin() + std::ptrdiff_t(row * std::size_t(y)),
                         rgba.begin() + std::ptrdiff_t(row * std::size_t(y + 1)),
                         rgba.begin() + std::ptrdiff_t(row * std::size_t(height - 1 - y)));
    }
}

}  // namespace engine
