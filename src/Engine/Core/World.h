#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/PhaseList.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TaskScheduler.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/Time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ISubsystem;
class RandomGenerator;
class Scene;

struct WorldOptions {
    bool headless = true;  // no render phase
    std::uint64_t seed = 0;
    float fixedDeltaTime = Time::kFixedDeltaTime;
    float maximumDeltaTime = Time::kMaximumDeltaTime;
};

// Owns the scenes and their objects, the time, the tasks and the frame loop.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently created world still alive.
    static World* Current();

    const WorldOptions& Options() const { return _options; }
    bool IsHeadless() const { return _options.headless; }

    // In the parent's scene, or the active scene without a parent; local pose zero.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

    TemplateRegistry& Templates() { return _templates; }
    // Builds the template under parent (local pose as built); the creation hooks of the copy run
    // once it is complete, before this returns, if it is active in the hierarchy.
    GameObject& Instantiate(const std::string& templateName, Transform* parent = nullptr);
    GameObject& Instantiate(const TemplateBuilder& builder, Transform* parent = nullptr);

    // A scene object or a component (not a transform); happens at the end of the frame.
    void Destroy(Object& object);

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    SceneManager& Scenes() { return _sceneManager; }
    // The engine's shared random source, seeded from the options when the world was made.
    RandomGenerator& GetRandom();

    TaskId StartTask(Task task, Component* owner = nullptr) { return _tasks.Start(std::move(task), owner); }
    void StopTask(TaskId id) { _tasks.Stop(id); }
    TaskScheduler& Tasks() { return _tasks; }

    // All loaded scenes in creation order; inactive objects only when asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    std::size_t ObjectCount() const { return _objects.size(); }

    void AddSubsystem(ISubsystem& subsystem);
    void RemoveSubsystem(ISubsystem& subsystem);

    // One frame: first-frame hooks, physics steps, per-frame hooks, tasks, animators, late
    // hooks, deferred destruction and scene switch, render.
    void RunFrame(float unscaledDelta);
    bool InFrame() const { return _inFrame; }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Game code asks the program to end; the loop running the world stops after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Process-wide: tests make the engine rethrow what game code throws instead of logging it.
    static void SetRethrowExceptions(bool rethrow);

    // Per-frame participants, for diagnostics and benchmarks.
    std::size_t UpdateCount() const { return _update.Count(); }
    std::size_t FixedUpdateCount() const { return _fixedUpdate.Count(); }
    std::size_t LateUpdateCount() const { return _lateUpdate.Count(); }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;
    friend class Scene;

    // Template and scene building: creation hooks wait until the whole build is done.
    bool IsBuilding() const { return _buildDepth > 0; }
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    void DeferSync(GameObject& object);

    void OnComponentEnabled(Component& component);
    void OnComponentDisabled(Component& component);
    void RemoveFromStartQueue(Component& component);

    void RunStarts();
    void ProcessDestroyQueue();
    // Disable hooks, then destroy hooks, for each root's hierarchy, then frees them all.
    void DestroyHierarchies(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component& component);
    void FreeDeadObjects();
    template <class F>
    void ForEachCreatedComponent(F&& visit);

    Scene& SurvivorScene();
    void UnloadScene(Scene& scene);
    Scene& CreateScene(int buildIndex, std::string name);

    WorldOptions _options;
    World* _previousCurrent;
    Time _time;
    TaskScheduler _tasks;
    TemplateRegistry _templates;
    SceneManager _sceneManager;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _survivorScene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _objects;  // creation order
    PhaseList _update;
    PhaseList _fixedUpdate;
    PhaseList _lateUpdate;
    std::vector<Component*> _startQueue;
    std::vector<Component*> _startBatch;
    std::vector<Handle<Object>> _destroyQueue;
    std::vector<Handle<Object>> _destroyBatch;
    std::vector<Handle<GameObject>> _deferredSync;
    std::vector<ISubsystem*> _subsystems;
    int _buildDepth = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _hasDeadObjects = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : _objects) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (const auto& object : _objects) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (auto* match = dynamic_cast<T*>(&object->GetComponentAt(i))) out.push_back(match);
        }
    }
}

}  // namespace engine
