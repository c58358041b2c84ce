#pragma once

#include <string>
#include <string_view>

namespace game {

// Standard alphabet with '=' padding, one line: 3 bytes to 4 characters.
std::string EncodeBase64(std::string_view bytes);
// Ignores white space anywhere; anything else outside the alphabet, or padding that is not at
// the end, throws SerializationError.
std::string DecodeBase64(std::string_view text);

}  // namespace game
