#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kUtf8Replacement = 0xFFFD;

// Decodes one UTF-8 sequence at `index`, advancing it; malformed bytes give U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& index);
void AppendUtf8(std::string& out, char32_t codepoint);
// The byte index where the last character of `text` starts (0 when empty).
std::size_t LastUtf8CharacterStart(std::string_view text);

}  // namespace engine
