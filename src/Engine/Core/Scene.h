#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

// A loaded scene: the objects created while it was active (and their descendants).
class Scene {
public:
    // -1 for scenes that are not in the build list (the start-up scene, the survivors' scene).
    int BuildIndex() const { return _buildIndex; }
    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    // Objects without a parent, in creation order.
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

    Scene(World& world, int buildIndex, std::string name)
        : _world(world), _buildIndex(buildIndex), _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    friend class World;

    World& _world;
    int _buildIndex;
    std::string _name;
    bool _loaded = true;
};

}  // namespace engine
