#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"

#include <memory>

namespace game {

// Loads a scene by build index in the background behind the busy indicator, holding its
// activation back until the loaded scene is ready, then lets it replace the current one. A
// second Load while one runs does nothing; an index without a scene is logged and can be tried
// again.
class AsyncSceneLoader : public engine::Behaviour {
public:
    using LoaderEvent = engine::Event<AsyncSceneLoader&>;

    explicit AsyncSceneLoader(int sceneIndex = 1, bool loadOnStart = false)
        : _sceneIndex(sceneIndex), _loadOnStart(loadOnStart) {}

    void Load();
    // 0 before loading; up to 0.9 while the scene loads and waits, 1 once it is active.
    float Progress() const { return _operation ? _operation->Progress() : 0.0f; }
    int SceneIndex() const { return _sceneIndex; }

    LoaderEvent& StartedLoading() { return _startedLoading; }
    // Raised once, just before the loaded scene takes over.
    LoaderEvent& PreSceneActivation() { return _preSceneActivation; }

protected:
    void Start() override;

private:
    engine::Task Loading();
    void GiveUp();

    int _sceneIndex;
    bool _loadOnStart;
    std::shared_ptr<engine::AsyncOperation> _operation;
    LoaderEvent _startedLoading;
    LoaderEvent _preSceneActivation;
};

}  // namespace game
