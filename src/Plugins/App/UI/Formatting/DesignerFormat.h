#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Rounds to the nearest integer, halves to the even one (12.5 -> 12, 37.5 -> 38).
double RoundHalfToEven(double value);

// Appends the decimal digits of a whole number.
void AppendInteger(std::string& out, std::int64_t value);

// Patterns written by designers, such as "+{0:0}" or "{0:0.0} s": "{0}" is the value as it
// stands, "{0:0}" rounded to a whole number, "{0:0.00}" with two decimals (halves to even);
// "{{" and "}}" are braces. Whatever this cannot read is copied as written: a typo in a caption
// shows on screen instead of stopping the game.
void AppendDesignerFormat(std::string& out, std::string_view pattern, double value);

}  // namespace game
