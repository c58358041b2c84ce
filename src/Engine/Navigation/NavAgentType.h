#pragma once

#include <string>

namespace engine {

// What one kind of agent can pass; each kind gets its own baked mesh.
struct NavAgentType {
    std::string Name = "Humanoid";
    float Radius = 0.4f;
    float Height = 1.8f;
    float MaxClimb = 0.4f;
    float MaxSlope = 45.0f;  // degrees
    float CellSize = 0.3f;   // finer cells follow walls closer but bake slower
    float CellHeight = 0.2f;
};

}  // namespace engine
