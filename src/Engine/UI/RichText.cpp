/*
 * Splits a UTF-8 string into characters and a parallel list with one colour for each, taking the
 * colour tags out. Open colours form a stack with the base colour at the bottom, and a character
 * gets the one on top. A tag that cannot be parsed stays in the text as ordinary characters.
 */
#include "Engine/UI/RichText.h"

#include "Engine/Input/Utf8.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Quotes are removed only as a pair. Names must match exactly in lower case, while hex digits may
// be either case.
std::optional<glm::vec4> ParseTagColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::array<float, 4> channels{0, 0, 0, 1};
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            const int high = HexDigit(hex[2 * i]);
            const int low = HexDigit(hex[2 * i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, about 0.502. With six
            // digits alpha keeps its preset 1.
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    }
    static constexpr std::array<std::pair<std::string_view, glm::vec4>, 11> kNamed = {{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 128.0f / 255.0f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 165.0f / 255.0f, 0, 1}},
        {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    }};
    for (const auto& [name, color] : kNamed) {
        if (name == value) return color;
    }
    return std::nullopt;
}

RichText ParseRichText(std::string_view utf8, glm::vec4 baseColor) {
    RichText result;
    std::vector<glm::vec4> stack{baseColor};
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (utf8[i] == '<') {
            const std::string_view rest = utf8.substr(i);
            // The base colour is never popped, so a closing tag with none open is shown as text.
            if (rest.starts_with(kClose) && stack.size() > 1) {
                stack.pop_back();
                i += kClose.size();
                continue;
            }
            if (rest.starts_with(kOpen)) {
                const std::size_t end = rest.find('>');
                if (end != std::string_view::npos) {
                    if (auto color = ParseTagColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                        // The tag's colour keeps the label's own transparency.
                        color->a *= baseColor.a;
                        // Alpha is scaled by the base alone, not by an enclosing tag, so nesting
                        // does not fade text further.
                        stack.push_back(*color);
                        i += end + 1;
                        continue;
                    }
                }
            }
        }
        // DecodeUtf8 also moves i past the character, which keeps the loop going.
        result.characters.push_back(DecodeUtf8(utf8, i));
        result.colors.push_back(stack.back());
    }
    return result;
}

}  // namespace engine
