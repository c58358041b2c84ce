#pragma once

namespace engine {

class World;

// Draws the active scene's objects as an ImGui tree: each object with its active state, layer
// and components by short type name. For the debug overlay only (allocates while shown).
void DrawSceneTree(World& world);

}  // namespace engine
