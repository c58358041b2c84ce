#pragma once

#include "Engine/Core/Event.h"

#include <future>

namespace engine {

// A scene loading in the background. Its preparation runs on a worker thread; the scene itself
// is built on the main thread at the end of a frame once activation is allowed.
class AsyncOperation {
public:
    // 0 while preparing, 0.9 once prepared and held back, 1 when the scene is active.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // The preparation threw (and was logged); the scene is not switched.
    bool Failed() const { return _failed; }
    int BuildIndex() const { return _buildIndex; }

    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    Event<AsyncOperation&> Completed;

    explicit AsyncOperation(int buildIndex) : _buildIndex(buildIndex) {}
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

private:
    friend class SceneManager;

    int _buildIndex;
    std::future<void> _preparation;
    float _progress = 0;
    bool _prepared = false;
    bool _done = false;
    bool _failed = false;
    bool _allowSceneActivation = true;
};

}  // namespace engine
