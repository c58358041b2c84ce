#include "Engine/UI/UiTextureFile.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/PngWriter.h"

#include <exception>

namespace engine {

std::shared_ptr<UiTexture> LoadUiTexture(const std::filesystem::path& path) {
    auto texture = std::make_shared<UiTexture>();
    try {
        texture->pixels = ReadPng(path.string(), texture->width, texture->height);
    } catch (const std::exception& error) {
        throw ArgumentException("Cannot read the image " + path.string() + ": " + error.what(), "path");
    }
    texture->format = UiTexture::Format::Rgba8;
    return texture;
}

}  // namespace engine
