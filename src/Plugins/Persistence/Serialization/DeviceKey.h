#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Where the key of encrypted saves comes from. The device's identifier is no secret: the key
// keeps saves from being edited by hand, not from being read.
enum class KeyDerivation : int {
    // The identifier as UTF-16 little-endian, cut to the key's length.
    DeviceIdUtf16 = 0,
};

// Tests hand in their own identifiers; the game reads the machine's.
using DeviceIdSource = std::function<std::string()>;

// /etc/machine-id, else the D-Bus copy of it; empty when neither can be read.
std::string ReadMachineId();

// The key of byteCount bytes, or nullopt when the identifier is too short to make one.
std::optional<std::string> DeriveKey(KeyDerivation derivation, std::string_view deviceId,
                                     std::size_t byteCount);

}  // namespace game
