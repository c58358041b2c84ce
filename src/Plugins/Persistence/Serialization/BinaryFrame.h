#pragma once

#include <string>
#include <string_view>

namespace game {

// The envelope around a model's binary fields: magic, format version, the model's type name,
// the payload's length and a CRC-32 of it, so damage or a file of another model is told apart
// from a model that happens to decode.
std::string FrameBinary(std::string_view typeName, std::string_view payload);
// The payload inside; throws SerializationError naming what is wrong.
std::string_view UnframeBinary(std::string_view typeName, std::string_view bytes);

}  // namespace game
