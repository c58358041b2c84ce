/*
 * Decodes and encodes UTF-8 one code point at a time and finds where the last character begins. No
 * state is kept; the position lives in the caller's index.
 */
#include "Engine/Input/Utf8.h"

namespace engine {

// The index must be below text.size(), as the lead byte is read unchecked. At least that byte is
// consumed, so a decoding loop always advances.
char32_t DecodeUtf8(std::string_view text, std::size_t& index) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index++);
    int extra = 0;
    char32_t codepoint = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, codepoint = lead & 0x07;
    } else {
        return kUtf8Replacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is left for the next call: C3 41 gives U+FFFD, then "A".
        if (index >= text.size() || (byte(index) & 0xC0) != 0x80) return kUtf8Replacement;
        codepoint = (codepoint << 6) | (byte(index++) & 0x3F);
    }
    return codepoint;
}

// U+20AC, for example, takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t LastUtf8CharacterStart(std::string_view text) {
    std::size_t i = text.size();
    while (i > 0) {
        --i;
        // Bytes of the form 10xxxxxx continue a character, so they are stepped over.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return i;
    }
    return 0;
}

}  // namespace engine
