#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

// A picture for screen drawing (sprites, font atlases), kept on the CPU so layout and tests
// need no GL. The GL batcher uploads it and uploads again whenever `version` changes.
struct Texture2D {
    enum class Format : std::int32_t { Rgba8 = 0, Alpha8 = 1 };  // Alpha8: white, coverage in alpha

    // Versions are unique across all textures, so a texture made where a freed one lived never
    // passes for the freed one's upload.
    static std::uint64_t NextVersion() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }
    // Call after changing the pixels.
    void Changed() { version = NextVersion(); }

    int width = 0;
    int height = 0;
    Format format = Format::Rgba8;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = NextVersion();
};

}  // namespace engine
