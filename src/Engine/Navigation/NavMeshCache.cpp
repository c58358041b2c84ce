/*
 * Keeps baked mesh bytes in one directory, under names built from the agent type and input hash,
 * so changed input looks for a different file. Load answers a missing or unrecognised file with an
 * empty optional, while Store throws when it cannot write.
 */
#include "Engine/Navigation/NavMeshCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <DetourNavMesh.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace engine {

bool LooksLikeNavMeshData(const std::vector<std::uint8_t>& data) {
    if (data.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    // Copied out because a byte buffer need not be aligned for the header type.
    std::memcpy(&header, data.data(), sizeof(header));
    return header.magic == DT_NAVMESH_MAGIC && header.version == DT_NAVMESH_VERSION;
}

NavMeshCache::NavMeshCache(std::filesystem::path directory) : _directory(std::move(directory)) {}

std::filesystem::path NavMeshCache::FileFor(std::string_view agentType, std::uint64_t hash) const {
    // The hash is padded to 16 hex digits: type "Human" with hash 0xab gives
    // Human-00000000000000ab.navmesh.
    return _directory / fmt::format("{}-{:016x}.navmesh", agentType, hash);
}

std::optional<std::vector<std::uint8_t>> NavMeshCache::Load(std::string_view agentType,
                                                            std::uint64_t hash) const {
    const std::filesystem::path file = FileFor(agentType, hash);
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (!LooksLikeNavMeshData(data)) {
        std::filesystem::path aside = file;
        aside += ".corrupt";
        std::error_code error;
        // The error_code overload does not throw, so a failed rename still ends as a cache miss.
        std::filesystem::rename(file, aside, error);
        log::Warning("NavMeshCache", "{} is not a navigation mesh; kept as {}", file.string(),
                     aside.string());
        return std::nullopt;
    }
    return data;
}

void NavMeshCache::Store(std::string_view agentType, std::uint64_t hash,
                         const std::vector<std::uint8_t>& data) const {
    std::filesystem::create_directories(_directory);
    const std::filesystem::path file = FileFor(agentType, hash);
    // A file of its own per process: games started at once on a cold cache store the same mesh.
    std::filesystem::path temporary = file;
    temporary += ".tmp." + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Flushing first brings buffered write errors into the stream state tested next.
        out.flush();
        if (!out)
            throw InvalidOperationException("Cannot write the navigation cache file " + temporary.string() +
                                            ".");
    }
    // Both names share a directory, so the rename replaces the file in one step and readers never
    // see half of it.
    std::filesystem::rename(temporary, file);
}

}  // namespace engine
