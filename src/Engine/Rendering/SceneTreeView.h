#pragma once

#include "Engine/Core/Handle.h"

namespace engine {

class GameObject;
class World;

// Draws the active scene's objects as an ImGui tree: each object with its active state, layer
// and components by short type name. Clicking an object selects it. For the debug overlay
// only (allocates while shown).
void DrawSceneTree(World& world, Handle<GameObject>& selection);

}  // namespace engine
