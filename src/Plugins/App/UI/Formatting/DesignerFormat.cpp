/*
 * Writes numbers into captions by scanning a pattern once from left to right and appending to the
 * caller's string. AppendDesignerFormat finds the placeholders, DesignerDecimals reads the wanted
 * precision and AppendDesignerValue writes the digits, so literal text and values come out in
 * pattern order.
 */
#include "Plugins/App/UI/Formatting/DesignerFormat.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace game {

namespace {

// Decimals asked for by the part after the colon: "" for the value as it stands, "0" for none,
// "0.00" for two; anything else is not ours to read.
std::optional<int> DesignerDecimals(std::string_view decimalsField) {
    // -1 is the mark by which AppendDesignerValue chooses the shortest digits that read back as
    // the same double.
    if (decimalsField.empty()) return -1;
    if (decimalsField == "0") return 0;
    if (decimalsField.size() < 3 || decimalsField.substr(0, 2) != "0.") return std::nullopt;
    for (const char digit : decimalsField.substr(2))
        if (digit != '0') return std::nullopt;
    // Each zero after "0." is one decimal: "0.00" has 4 characters, which gives 2.
    return static_cast<int>(decimalsField.size()) - 2;
}

void AppendDesignerValue(std::string& out, double value, int decimals) {
    char buffer[64];
    std::to_chars_result result{};
    // Infinity and NaN cannot be scaled and rounded, so they are written as words whatever
    // decimals were asked for.
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
        return;
    }
    if (decimals < 0) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    } else {
        // The shown digits round halves to even, whatever the binary value's tail says.
        const double scale = std::pow(10.0, decimals);
        // With 2 decimals, 0.125 becomes 12.5, rounds to 12 and is written as 0.12.
        const double scaled = RoundHalfToEven(value * scale);
        result = std::isfinite(scaled / scale) ? std::to_chars(buffer, buffer + sizeof buffer, scaled / scale,
                                                               std::chars_format::fixed, decimals)
                                               : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                               std::chars_format::fixed, decimals);
    }
    if (result.ec == std::errc()) out.append(buffer, result.ptr);
}

}  // namespace

double RoundHalfToEven(double value) {
    // nearbyint follows the current floating-point rounding mode; halves go to even under the
    // default one.
    return std::nearbyint(value);
}

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendDesignerFormat(std::string& out, std::string_view pattern, double value) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives the text "{0}" and not
        // the value.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view inside = pattern.substr(i + 1, close - i - 1);
                const std::size_t colon = inside.find(':');
                const std::string_view index = inside.substr(0, colon);
                const std::string_view decimalsField =
                    colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
                const std::optional<int> decimals = DesignerDecimals(decimalsField);
                // For "{0:0.0} s" and 2.25 the index is "0" and the decimals 1, which gives "2.2
                // s".
                if (index == "0" && decimals) {
                    AppendDesignerValue(out, value, *decimals);
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unreadable "{" only that character is copied and scanning goes on behind it, so
        // in "{x {0}" the second placeholder is still filled in.
        out += c;
        ++i;
    }
}

}  // namespace game
