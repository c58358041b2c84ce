/*
 * Keeps one process-wide table of 32 layer names and a matrix of which layers collide, built on
 * first use. Each matrix row is a 32-bit mask, and a change is written to both rows of a pair so
 * that the matrix stays symmetric. Matrix writes raise a version number that callers compare to
 * notice a change; renaming a layer does not.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Errors.h"

#include <array>

namespace engine {
namespace {

struct LayerSettings {
    std::array<std::string, Physics::kLayerCount> names;
    std::array<std::uint32_t, Physics::kLayerCount> collides;
    std::uint64_t version = 0;

    LayerSettings() { Reset(); }

    void Reset() {
        names.fill({});
        names[0] = "Default";
        collides.fill(Physics::kAllLayers);
        // Counts on instead of restarting, so a version remembered from before the reset cannot
        // match again.
        ++version;
    }
};

LayerSettings& Settings() {
    static LayerSettings settings;
    return settings;
}

void CheckLayer(int layer, const char* param) {
    if (layer < 0 || layer >= Physics::kLayerCount)
        throw ArgumentOutOfRangeException(param, "Layer numbers must be in the range 0 to 31.",
                                          std::to_string(layer));
}

}  // namespace

// Ignoring layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5. The version rises even when
// the bits were already that way.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA, "layer1");
    CheckLayer(layerB, "layer2");
    auto& s = Settings();
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    if (ignore) {
        s.collides[layerA] &= ~bitB;
        s.collides[layerB] &= ~bitA;
    } else {
        s.collides[layerA] |= bitB;
        s.collides[layerB] |= bitA;
    }
    ++s.version;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA, "layer1");
    CheckLayer(layerB, "layer2");
    return (Settings().collides[layerA] & (1u << layerB)) == 0;
}

std::uint32_t Physics::LayerCollisionMask(int layer) {
    CheckLayer(layer, "layer");
    return Settings().collides[layer];
}

void Physics::SetLayerName(int layer, std::string name) {
    CheckLayer(layer, "layer");
    Settings().names[layer] = std::move(name);
}

const std::string& Physics::LayerToName(int layer) {
    CheckLayer(layer, "layer");
    return Settings().names[layer];
}

// Unnamed layers are skipped, so an empty name gives -1. When two layers share a name, the lower
// number wins.
int Physics::NameToLayer(std::string_view name) {
    const auto& names = Settings().names;
    for (int i = 0; i < kLayerCount; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::uint32_t Physics::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0)
            throw ArgumentException("Unknown layer name '" + std::string(name) + "'.", "layerNames");
        mask |= 1u << layer;
    }
    return mask;
}

void Physics::ResetLayers() {
    Settings().Reset();
}

std::uint64_t Physics::MatrixVersion() {
    return Settings().version;
}

}  // namespace engine
