#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels, rows top to bottom, written atomically (the old file stays until the new one is
// whole). Throws when the file cannot be written.
void WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);
// Reads an 8-bit RGB or RGBA PNG as RGBA; throws when the file is missing or not such a PNG.
std::vector<std::uint8_t> ReadPng(const std::string& path, int& width, int& height);

}  // namespace engine
