#pragma once

#include "Engine/Core/AsyncOperation.h"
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
// Heavy work a scene needs before it is built (parsing content, baking): runs on a worker thread
// for asynchronous loads, so it must not touch the world.
using ScenePreparation = std::function<void()>;

// Scenes by build index. A load switches at the end of the frame: the old scene's objects get
// their disable hooks, then their destroy hooks, and are freed before the new scene is built.
// Objects marked with DontDestroyOnLoad are kept.
class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}

    void Register(int buildIndex, std::string name, SceneBuilder builder, ScenePreparation prepare = {});
    int SceneCountInBuildSettings() const { return static_cast<int>(_scenes.size()); }
    bool HasScene(int buildIndex) const { return _scenes.count(buildIndex) != 0; }
    const std::string& SceneName(int buildIndex) const;

    // Switches at the end of the current frame (or of the next one, outside a frame). A second
    // request in the same frame replaces the first.
    void LoadScene(int buildIndex);
    // Switches now; only outside a frame (start-up, tests).
    void LoadSceneNow(int buildIndex);
    bool HasPendingLoad() const { return _pending >= 0; }
    // Prepares in the background; switches at the end of the first frame in which the preparation
    // is done and activation is allowed. One at a time.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene& ActiveScene() const;
    // Moves the object's whole hierarchy into the scene that survives loads.
    void DontDestroyOnLoad(GameObject& object);

    Event<Scene&> SceneLoaded;
    // Before an unloaded scene's objects get their disable hooks: the last moment they all work.
    Event<Scene&> SceneUnloading;

private:
    friend class World;
    struct Entry {
        std::string name;
        SceneBuilder builder;
        ScenePreparation prepare;
    };

    const Entry& Find(int buildIndex) const;
    // Called by the frame after deferred destruction.
    void ApplyPendingLoad();
    void AdvanceAsyncLoad();
    // A scene whose preparation fails (logged) is not switched to.
    void Switch(int buildIndex, bool prepared = false);

    World& _world;
    std::map<int, Entry> _scenes;
    int _pending = -1;
    std::shared_ptr<AsyncOperation> _asyncLoad;
};

}  // namespace engine
