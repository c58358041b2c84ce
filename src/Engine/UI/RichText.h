#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text with its colour tags resolved: one colour per character.
// Understood: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (red, green,
// blue, yellow, white, black, orange, grey/gray, cyan, magenta) closed by
// </color>; tags nest. A tag that is not one of these, or a stray </color>,
// stays in the text as written.
struct RichText {
    std::u32string characters;
    std::vector<glm::vec4> colors;
};

RichText ParseRichText(std::string_view utf8, glm::vec4 baseColor);
// A colour as written in a tag ("#ff0000", "yellow"); none if not a colour.
std::optional<glm::vec4> ParseTagColor(std::string_view value);

}  // namespace engine
