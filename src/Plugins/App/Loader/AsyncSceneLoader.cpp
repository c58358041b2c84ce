#include "Plugins/App/Loader/AsyncSceneLoader.h"

#include "Plugins/App/Loader/ActivityIndicator.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/World.h"

namespace game {

namespace {
// The engine holds a prepared scene at this progress until activation is allowed.
constexpr float kReadyToActivate = 0.9f;
}  // namespace

void AsyncSceneLoader::Start() {
    if (_loadOnStart) Load();
}

void AsyncSceneLoader::Load() {
    if (_operation) return;
    if (!GetWorld().Scenes().HasScene(_sceneIndex)) {
        engine::log::Error(Name(), "No scene has build index {}.", _sceneIndex);
        ActivityIndicator::Stop();
        return;
    }
    ActivityIndicator::Start();
    GetWorld().StartTask(Loading(), this);
}

engine::Task AsyncSceneLoader::Loading() {
    _operation = GetWorld().Scenes().LoadSceneAsync(_sceneIndex);
    _operation->SetAllowSceneActivation(false);
    _startedLoading.Raise(*this);
    while (!_operation->IsDone()) {
        if (_operation->Failed()) {
            GiveUp();
            co_return;
        }
        if (_operation->Progress() >= kReadyToActivate) {
            _preSceneActivation.Raise(*this);
            _operation->SetAllowSceneActivation(true);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// The scene's preparation failed (the engine logged why): nothing is switched, and the load can
// be tried again.
void AsyncSceneLoader::GiveUp() {
    engine::log::Error(Name(), "Scene {} could not be loaded.", _sceneIndex);
    ActivityIndicator::Stop();
    _operation.reset();
}

}  // namespace game
