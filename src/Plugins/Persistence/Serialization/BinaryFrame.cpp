/*
 * Wraps a payload in an envelope that can be checked, and takes it off again. The order is magic,
 * version, type name behind its length, payload behind its length, and checksum, with the numbers
 * as 4 little-endian bytes. UnframeBinary eats the bytes from the front in that order, so the two
 * functions must change together. It returns a view into the caller's bytes, which must outlive
 * the payload.
 */
#include "Plugins/Persistence/Serialization/BinaryFrame.h"

#include "Plugins/Persistence/Serialization/SerializationError.h"

#include <array>
#include <cstdint>

namespace game {
namespace {

constexpr std::string_view kMagic = "MMSV";
constexpr std::uint32_t kVersion = 1;

// Works a byte at a time with a table built once, on the first call. The start value and the final
// XOR cancel out for an empty payload, whose checksum is 0.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Moves the caller's view past the number, so successive calls read successive fields; what only
// serves the error text.
std::uint32_t TakeU32(std::string_view& in, const char* what) {
    if (in.size() < 4) throw SerializationError(std::string("truncated ") + what);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(in[i])} << (8 * i);
    in.remove_prefix(4);
    return value;
}

}  // namespace

std::string FrameBinary(std::string_view typeName, std::string_view payload) {
    std::string out(kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(typeName.size()));
    out.append(typeName);
    PutU32(out, static_cast<std::uint32_t>(payload.size()));
    out.append(payload);
    PutU32(out, Crc32(payload));
    return out;
}

std::string_view UnframeBinary(std::string_view typeName, std::string_view bytes) {
    if (bytes.empty()) throw SerializationError("the file is empty");
    // substr stops at the end of the data, so a file shorter than the magic compares unequal
    // instead of being read past its end.
    if (bytes.substr(0, kMagic.size()) != kMagic) throw SerializationError("not a save file (bad magic)");
    bytes.remove_prefix(kMagic.size());
    const std::uint32_t version = TakeU32(bytes, "version");
    if (version != kVersion)
        throw SerializationError("unknown save format version " + std::to_string(version));
    const std::uint32_t nameSize = TakeU32(bytes, "type name");
    // Checked before the view is cut, because remove_prefix beyond the end is undefined.
    if (nameSize > bytes.size()) throw SerializationError("bad length of the type name");
    const std::string_view storedType = bytes.substr(0, nameSize);
    bytes.remove_prefix(nameSize);
    if (storedType != typeName) {
        throw SerializationError("holds a " + std::string(storedType) + ", not a " + std::string(typeName));
    }
    const std::uint32_t size = TakeU32(bytes, "payload length");
    // Exactly the 4 checksum bytes must follow the payload, so extra bytes at the end fail too.
    // With 14 bytes left only a size of 10 passes. The first test keeps the unsigned subtraction
    // from wrapping.
    if (size > bytes.size() || bytes.size() - size != 4) throw SerializationError("bad payload length");
    const std::string_view payload = bytes.substr(0, size);
    bytes.remove_prefix(size);
    if (TakeU32(bytes, "checksum") != Crc32(payload)) throw SerializationError("checksum mismatch");
    return payload;
}

}  // namespace game
