/*
 * Collects line vertices in pairs and labels by value until Clear. Boxes are broken down into
 * lines.
 */
#include "Engine/Rendering/DebugDraw.h"

#include <algorithm>

namespace engine {

DebugDraw::DebugDraw() {
    // Room for 2048 lines, two vertices each, before the vector has to grow.
    _lines.reserve(4096);
    _labels.reserve(256);
}

void DebugDraw::Line(const glm::vec3& from, const glm::vec3& to, Color color) {
    _lines.push_back({from, color});
    _lines.push_back({to, color});
}

void DebugDraw::WireBox(const glm::vec3& c, const glm::vec3& h, Color color) {
    auto corner = [&](int i) {
        // Bits 0, 1 and 2 choose the side on x, y and z: corner 5 is +x, -y, +z.
        return c + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    };
    // The twelve edges join corners that differ in exactly one bit.
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            if ((i & bit) == 0) Line(corner(i), corner(i | bit), color);
        }
    }
}

void DebugDraw::Label(const glm::vec3& position, std::string_view text, Color color) {
    DebugLabel label{position, color, {}};
    // The last char stays zero as terminator, so a 60-character text keeps 47.
    const std::size_t length = std::min(text.size(), label.text.size() - 1);
    std::copy_n(text.begin(), length, label.text.begin());
    _labels.push_back(label);
}

void DebugDraw::Clear() {
    _lines.clear();
    _labels.clear();
}

}  // namespace engine
