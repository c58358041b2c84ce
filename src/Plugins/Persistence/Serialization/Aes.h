#pragma once

#include <string>
#include <string_view>

namespace game {

// AES-256 in CBC chaining with PKCS #7 padding. Every encryption draws a fresh random IV and
// stores it as the first 16 bytes, so a file written in one run reads back in the next and no
// two writes share an IV.
inline constexpr std::size_t kAesKeyBytes = 32;
inline constexpr std::size_t kAesBlockBytes = 16;

// key must hold kAesKeyBytes bytes. Throws SerializationError when the cipher fails.
std::string EncryptAes(std::string_view key, std::string_view plain);
// Throws SerializationError on a bad length, a bad padding or a wrong key.
std::string DecryptAes(std::string_view key, std::string_view cipher);

}  // namespace game
