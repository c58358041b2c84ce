/*
 * Turns a Batch2D into OpenGL draw calls. The constructor sets up the program, the vertex layout
 * and a 1x1 white texture once; Draw then streams the batch's vertices and indices into the shared
 * buffers and walks its commands, setting a scissor and a texture for each. TextureFor creates and
 * refreshes the GL textures as commands ask for them, and they live until the batcher is
 * destroyed, which needs the context current as well.
 */
#include "Engine/Rendering/GlBatcher2D.h"

#include "Engine/Rendering/DrawCounter.h"
#include "Engine/Rendering/GlProgram.h"
#include "Engine/Rendering/Shaders.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Fills whatever is bound to GL_TEXTURE_2D, so the caller binds the target first.
void Upload(const Texture2D& texture) {
    if (texture.format == Texture2D::Format::Alpha8) {
        // White with the coverage as alpha, read straight from one channel.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows of one-byte pixels need not be a multiple of 4 bytes long. Under GL's default
        // alignment a width of 5 would be read as 8 bytes per row and the image would skew.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        // Unpack alignment belongs to the context, not the texture, so it returns to GL's default.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        // Rows are stored top to bottom, matching uv y growing downwards.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
    }
}

// GL's default minification filter expects mipmaps, and only level 0 is uploaded here. Without
// GL_LINEAR the texture would be incomplete and not sample properly.
void SetSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlBatcher2D::GlBatcher2D()
    : _program(std::make_unique<GlProgram>("screen", shaders::kScreenVertex, shaders::kScreenFragment)) {
    _screenSizeUniform = _program->Uniform("uScreenSize");
    _program->Use();
    // A sampler uniform holds a texture unit, here unit 0, the one Draw activates. glUniform1i
    // writes to the program in use, hence Use() first.
    glUniform1i(_program->Uniform("uTexture"), 0);

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The VAO records this binding, so binding _vao in Draw brings the index buffer back. It does
    // not record GL_ARRAY_BUFFER, which Draw has to bind itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    // Four colour bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);

    // Plain colour quads sample this.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetSampling();
}

GlBatcher2D::~GlBatcher2D() {
    for (auto& [texture, uploaded] : _textures) glDeleteTextures(1, &uploaded.name);
    glDeleteTextures(1, &_white);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vao);
}

unsigned int GlBatcher2D::TextureFor(const Texture2D* texture) {
    if (texture == nullptr) return _white;
    // A new address gets an entry with name 0, which GL never generates, so 0 marks a texture
    // still to be created.
    Uploaded& uploaded = _textures[texture];
    if (uploaded.name == 0) {
        glGenTextures(1, &uploaded.name);
        glBindTexture(GL_TEXTURE_2D, uploaded.name);
        SetSampling();
    }
    // Any difference in version counts, not only a higher one. The bind is repeated because an
    // existing texture skipped the block above.
    if (uploaded.version != texture->version) {
        glBindTexture(GL_TEXTURE_2D, uploaded.name);
        Upload(*texture);
        uploaded.version = texture->version;
    }
    return uploaded.name;
}

void GlBatcher2D::Draw(const Batch2D& batch, int viewportWidth, int viewportHeight) {
    if (batch.Commands().empty()) return;
    // Commands blend over one another in batch order, so neither depth nor winding may reject
    // them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _program->Use();
    glUniform2f(_screenSizeUniform, static_cast<float>(viewportWidth), static_cast<float>(viewportHeight));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);

    const auto& vertices = batch.Vertices();
    const auto& indices = batch.Indices();
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Reserves twice the need: 100 vertices make room for 200, so a slowly growing batch does not
    // reallocate every frame. glBufferData only allocates here; the contents follow in
    // glBufferSubData.
    if (vertices.size() > _vertexCapacity) {
        _vertexCapacity = vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity * sizeof(Vertex2D)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex2D)),
                    vertices.data());
    if (indices.size() > _indexCapacity) {
        _indexCapacity = indices.size() * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexCapacity * sizeof(std::uint32_t)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data());

    glEnable(GL_SCISSOR_TEST);
    for (const DrawCommand2D& command : batch.Commands()) {
        if (command.indexCount == 0) continue;
        // Clip rectangles share GL's lower-left origin; unbounded ones are cut to the viewport.
        const float x0 = std::max(0.0f, std::floor(command.clip.min.x));
        // Floor and ceil widen the clip to whole pixels: y from 10.3 to 20.2 becomes 10 to 21, a
        // height of 11.
        const float y0 = std::max(0.0f, std::floor(command.clip.min.y));
        const float x1 = std::min(static_cast<float>(viewportWidth), std::ceil(command.clip.max.x));
        const float y1 = std::min(static_cast<float>(viewportHeight), std::ceil(command.clip.max.y));
        // A clip outside the viewport comes out empty or inverted, and glScissor rejects negative
        // sizes, which would leave the previous rectangle in force.
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(x1 - x0),
                  static_cast<GLsizei>(y1 - y0));
        // TextureFor binds only when it creates or uploads, so its result is bound here in every
        // case.
        glBindTexture(GL_TEXTURE_2D, TextureFor(command.texture));
        // With an index buffer bound, the last argument is a byte offset: firstIndex 6 becomes 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(command.firstIndex) * sizeof(std::uint32_t)));
        DrawCounter::Count();
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace engine
