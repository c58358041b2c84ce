#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Baked meshes on disk, one file per agent type and input hash. A file that is
// not a navigation mesh is kept aside with a ".corrupt" suffix and reported.
class NavMeshCache {
public:
    explicit NavMeshCache(std::filesystem::path directory);

    std::optional<std::vector<std::uint8_t>> Load(std::string_view agentType, std::uint64_t hash) const;
    // Writes a temporary file and renames it over the old one.
    void Store(std::string_view agentType, std::uint64_t hash, const std::vector<std::uint8_t>& data) const;
    std::filesystem::path FileFor(std::string_view agentType, std::uint64_t hash) const;

private:
    std::filesystem::path _directory;
};

// True when the bytes start like a mesh this build of the library can load.
bool LooksLikeNavMeshData(const std::vector<std::uint8_t>& data);

}  // namespace engine
