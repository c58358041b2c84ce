/*
 * Keeps a table of scenes by build index and carries out the switch from one to the next. Requests
 * only record intent: LoadScene sets _pending and LoadSceneAsync fills _asyncLoad.
 * ApplyPendingLoad later acts on both, the asynchronous one first, so one call can switch twice.
 * LoadSceneNow skips the queue, and all of these routes end in Switch, which unloads, builds and
 * then announces the scene.
 */
#include "Engine/Core/SceneManager.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/World.h"

#include <chrono>
#include <string>

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder,
                            ScenePreparation prepare) {
    if (buildIndex < 0)
        throw ArgumentOutOfRangeException("buildIndex", "A build index must not be negative.",
                                          std::to_string(buildIndex));
    if (!builder) throw ArgumentNullException("builder");
    // Switch calls the builder without testing it, hence the check above, while prepare may stay
    // empty. An index that is already registered gets its entry replaced.
    _scenes[buildIndex] = Entry{std::move(name), std::move(builder), std::move(prepare)};
}

const SceneManager::Entry& SceneManager::Find(int buildIndex) const {
    auto found = _scenes.find(buildIndex);
    if (found == _scenes.end()) {
        throw ArgumentOutOfRangeException("buildIndex", "No scene has this build index.",
                                          std::to_string(buildIndex));
    }
    return found->second;
}

const std::string& SceneManager::SceneName(int buildIndex) const {
    return Find(buildIndex).name;
}

void SceneManager::LoadScene(int buildIndex) {
    // Called only for its check: an unknown index throws here, at the caller, and leaves an
    // earlier pending request in place.
    Find(buildIndex);
    _pending = buildIndex;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (_world.InFrame())
        throw InvalidOperationException("A scene can be switched at once only between frames.");
    Switch(buildIndex);
}

Scene& SceneManager::ActiveScene() const {
    return *_world._activeScene;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.GetTransform().Root().GetGameObject();
    root.SetSceneInSubtree(_world.SurvivorScene());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const Entry& entry = Find(buildIndex);
    if (_asyncLoad) throw InvalidOperationException("A scene is already loading.");
    _asyncLoad = std::make_shared<AsyncOperation>(buildIndex);
    // Without a preparation the future stays invalid, which AdvanceAsyncLoad takes as already
    // prepared.
    if (entry.prepare) _asyncLoad->_preparation = std::async(std::launch::async, entry.prepare);
    return _asyncLoad;
}

void SceneManager::AdvanceAsyncLoad() {
    if (!_asyncLoad) return;
    AsyncOperation& operation = *_asyncLoad;
    if (!operation._prepared) {
        auto& preparation = operation._preparation;
        if (preparation.valid()) {
            // A zero wait only polls, so the frame goes on while the worker is still busy.
            if (preparation.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            // get() rethrows what the worker threw. A failed load is dropped here without raising
            // Completed, which frees the slot for another LoadSceneAsync.
            const bool ok = Guarded("SceneManager", [&] { preparation.get(); });
            if (!ok) {
                operation._failed = true;
                _asyncLoad.reset();
                return;
            }
        }
        operation._prepared = true;
        operation._progress = 0.9f;
    }
    if (!operation._allowSceneActivation) return;
    // Emptied before the switch, so a builder or a SceneLoaded handler can already start the next
    // asynchronous load.
    std::shared_ptr<AsyncOperation> finished = std::move(_asyncLoad);
    Switch(finished->_buildIndex, true);
    finished->_progress = 1.0f;
    finished->_done = true;
    finished->Completed.Raise(*finished);
}

void SceneManager::ApplyPendingLoad() {
    AdvanceAsyncLoad();
    if (_pending < 0) return;
    const int buildIndex = _pending;
    // Cleared first, so that a LoadScene made during the switch is kept for the next call instead
    // of being overwritten.
    _pending = -1;
    Switch(buildIndex);
}

void SceneManager::Switch(int buildIndex, bool prepared) {
    const Entry& entry = Find(buildIndex);
    // Runs while the old scene is still loaded, so a failure leaves that scene active.
    // Asynchronous loads pass prepared as true because their worker has done this.
    if (!prepared && entry.prepare && !Guarded("SceneManager", entry.prepare)) return;
    if (_world._activeScene) _world.UnloadScene(*_world._activeScene);
    Scene& scene = _world.CreateScene(buildIndex, entry.name);
    _world._activeScene = &scene;
    _world.BeginBuild();
    try {
        entry.builder(_world, scene);
    } catch (...) {
        // BeginBuild must be matched on the throwing path too.
        _world.EndBuild();
        throw;
    }
    _world.EndBuild();
    for (ISubsystem* subsystem : _world._subsystems) {
        Guarded(subsystem->SubsystemName(), [&] { subsystem->OnSceneLoaded(scene); });
    }
    SceneLoaded.Raise(scene);
}

}  // namespace engine
