/*
 * Decodes a PNG straight into a new texture's pixel and size fields, and rethrows a reader's
 * exception as an ArgumentException that carries both the path and the cause.
 */
#include "Engine/UI/UiTextureFile.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/PngWriter.h"

#include <exception>

namespace engine {

std::shared_ptr<Texture2D> LoadUiTexture(const std::filesystem::path& path) {
    auto texture = std::make_shared<Texture2D>();
    try {
        texture->pixels = ReadPng(path.string(), texture->width, texture->height);
    } catch (const std::exception& error) {
        throw ArgumentException("Cannot read the image " + path.string() + ": " + error.what(), "path");
    }
    texture->format = Texture2D::Format::Rgba8;
    return texture;
}

}  // namespace engine
