#pragma once

#include "Engine/Core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Scene;
class World;

// Fills a newly created scene with its objects.
using SceneBuilder = std::function<void(World&, Scene&)>;

// Scenes by build index. A load switches at the end of the frame: the old scene's objects get
// their disable hooks, then their destroy hooks, and are freed before the new scene is built.
// Objects marked with DontDestroyOnLoad are kept.
class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    int SceneCountInBuildSettings() const { return static_cast<int>(_scenes.size()); }
    bool HasScene(int buildIndex) const { return _scenes.count(buildIndex) != 0; }
    const std::string& SceneName(int buildIndex) const;

    // Switches at the end of the current frame (or of the next one, outside a frame). A second
    // request in the same frame replaces the first.
    void LoadScene(int buildIndex);
    // Switches now; only outside a frame (start-up, tests).
    void LoadSceneNow(int buildIndex);
    bool HasPendingLoad() const { return _pending >= 0; }

    Scene& ActiveScene() const;
    // Moves the object's whole hierarchy into the scene that survives loads.
    void DontDestroyOnLoad(GameObject& object);

    Event<Scene&> SceneLoaded;

private:
    friend class World;
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };

    const Entry& Find(int buildIndex) const;
    // Called by the frame after deferred destruction.
    void ApplyPendingLoad();
    void Switch(int buildIndex);

    World& _world;
    std::map<int, Entry> _scenes;
    int _pending = -1;
};

}  // namespace engine
