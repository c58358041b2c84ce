/*
 * Finds a scene's roots by filtering the world's whole object list, skipping dead objects and
 * replacing what the output held.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/World.h"

namespace engine {

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& object : _world._objects) {
        if (&object->GetScene() == this && object->GetTransform().Parent() == nullptr && !object->_dead)
            out.push_back(object.get());
    }
}

}  // namespace engine
