#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file as bytes; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces path with contents so that a crash leaves either the old or the
// new file, never half of one: write a temporary file beside it, sync it,
// rename it over, sync the directory. Throws std::filesystem::filesystem_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Moves an unreadable file to "<path>.corrupt" (replacing an older one) so the
// next write cannot destroy what a player may still want back, and logs it as
// an error under context. Returns false when the file could not be moved.
bool SetAsideCorruptFile(const std::filesystem::path& path, std::string_view context,
                         std::string_view reason);

}  // namespace engine
