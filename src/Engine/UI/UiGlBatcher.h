#pragma once

#include "Engine/UI/UiDrawList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class GlProgram;

// Draws a user interface draw list with OpenGL 3.3 core: one program, one
// streamed vertex and index buffer, a scissor per clip. Textures are uploaded
// on first use and again when their version changes. Needs a current context;
// the renderer calls it after the 3D scene. It leaves depth test and face
// culling on and blending and scissor off, as the 3D pass expects.
class UiGlBatcher {
public:
    UiGlBatcher();
    ~UiGlBatcher();
    UiGlBatcher(const UiGlBatcher&) = delete;
    UiGlBatcher& operator=(const UiGlBatcher&) = delete;

    void Draw(const UiDrawList& list, int viewportWidth, int viewportHeight);
    // Frees the GL copy of a texture that is going away.
    void Forget(const UiTexture& texture);

private:
    struct Uploaded {
        unsigned int name = 0;
        std::uint64_t version = 0;
    };
    unsigned int TextureFor(const UiTexture* texture);

    std::unique_ptr<GlProgram> _program;
    unsigned int _vao = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    unsigned int _white = 0;
    int _screenSizeUniform = -1;
    std::size_t _vertexCapacity = 0;
    std::size_t _indexCapacity = 0;
    std::unordered_map<const UiTexture*, Uploaded> _textures;
};

}  // namespace engine
