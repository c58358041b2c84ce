#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A picture for screen drawing (sprites, font atlases), kept on the CPU so layout and tests
// need no GL. The GL batcher uploads it and uploads again whenever `version` changes.
struct Texture2D {
    enum class Format : std::int32_t { Rgba8 = 0, Alpha8 = 1 };  // Alpha8: white, coverage in alpha

    int width = 0;
    int height = 0;
    Format format = Format::Rgba8;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;
};

}  // namespace engine
