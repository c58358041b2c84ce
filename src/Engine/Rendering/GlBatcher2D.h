#pragma once

#include "Engine/Rendering/Batch2D.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class GlProgram;

// Draws a screen batch with OpenGL 3.3 core: one program, one streamed vertex
// and index buffer, a scissor per clip. Textures are uploaded on first use and
// again when their version changes; the GL copy of a texture's address is reused
// by whatever texture lives there next. Needs a current context; the renderer calls
// it after the 3D scene. It leaves depth test and face culling on and blending
// and scissor off, as the 3D pass expects.
class GlBatcher2D {
public:
    GlBatcher2D();
    ~GlBatcher2D();
    GlBatcher2D(const GlBatcher2D&) = delete;
    GlBatcher2D& operator=(const GlBatcher2D&) = delete;

    void Draw(const Batch2D& batch, int viewportWidth, int viewportHeight);

private:
    struct Uploaded {
        unsigned int name = 0;
        std::uint64_t version = 0;
    };
    unsigned int TextureFor(const Texture2D* texture);

    std::unique_ptr<GlProgram> _program;
    unsigned int _vao = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    unsigned int _white = 0;
    int _screenSizeUniform = -1;
    std::size_t _vertexCapacity = 0;
    std::size_t _indexCapacity = 0;
    std::unordered_map<const Texture2D*, Uploaded> _textures;
};

}  // namespace engine
