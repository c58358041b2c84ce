/*
 * Spells each byte outside printable ASCII as a hex escape, so a tab becomes \x09.
 */
#include "Engine/Util/PrintableText.h"

#include <fmt/format.h>

namespace engine {

std::string PrintableText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, 0xC3 would otherwise be negative.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown.push_back(c);
        } else {
            shown += fmt::format("\\x{:02X}", byte);
        }
    }
    return shown;
}

}  // namespace engine
