#pragma once

#include "Engine/Navigation/NavAgentType.h"
#include "Engine/Navigation/NavMeshGeometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Progress from 0 to 1; called on the baking thread.
using NavBakeProgress = std::function<void(float)>;

// Bakes one single-tile mesh for an agent type and returns its serialized
// data. Throws an invalid-operation error when no walkable surface is left.
std::vector<std::uint8_t> BakeNavMeshData(const NavMeshGeometry& geometry, const NavAgentType& agentType,
                                          const NavBakeProgress& progress = {});

// Changes whenever the bake would give a different mesh.
std::uint64_t NavMeshBakeHash(const NavMeshGeometry& geometry, const NavAgentType& agentType);

}  // namespace engine
