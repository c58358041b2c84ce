/*
 * Reads the machine's identifier and turns it into key bytes. The key depends only on the
 * identifier, the derivation and the length, so a later run on the same machine can decrypt what
 * an earlier one wrote.
 */
#include "Plugins/Persistence/Serialization/DeviceKey.h"

#include <fstream>

namespace game {
namespace {

// A file that cannot be opened gives an empty line, which ReadMachineId takes as the sign to try
// the next path.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Identifiers are ASCII (hex digits); a byte above 127 is taken as its Latin-1 character.
std::string Utf16LittleEndian(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

}  // namespace

std::string ReadMachineId() {
    std::string id = FirstLine("/etc/machine-id");
    if (id.empty()) id = FirstLine("/var/lib/dbus/machine-id");
    return id;
}

std::optional<std::string> DeriveKey(KeyDerivation derivation, std::string_view deviceId,
                                     std::size_t byteCount) {
    switch (derivation) {
        case KeyDerivation::DeviceIdUtf16: {
            std::string bytes = Utf16LittleEndian(deviceId);
            // Each character gives two bytes, so a 32-byte key needs at least 16 characters.
            if (bytes.size() < byteCount) return std::nullopt;
            bytes.resize(byteCount);
            return bytes;
        }
    }
    return std::nullopt;
}

}  // namespace game
