#pragma once

#include "Engine/Rendering/Texture2D.h"

#include <filesystem>
#include <memory>

namespace engine {

// A PNG (8-bit RGB or RGBA) as an interface texture, for sprites. Throws an
// ArgumentException naming the file when it is missing or not such a PNG.
std::shared_ptr<Texture2D> LoadUiTexture(const std::filesystem::path& path);

}  // namespace engine
