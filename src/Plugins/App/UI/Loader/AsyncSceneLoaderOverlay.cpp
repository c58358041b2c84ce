/*
 * Passes two moments of a scene load on to the loading canvas, the start and the point just before
 * activation. It holds no loading state of its own; Awake must have found the loader before
 * OnEnable subscribes to it.
 */
#include "Plugins/App/UI/Loader/AsyncSceneLoaderOverlay.h"

#include "Plugins/App/Loader/AsyncSceneLoader.h"
#include "Plugins/App/UI/Loader/LoadingCanvas.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

AsyncSceneLoaderOverlay::AsyncSceneLoaderOverlay(LoadingCanvas* loadingCanvas)
    : _loadingCanvas(loadingCanvas) {
    if (loadingCanvas == nullptr) throw engine::ArgumentNullException("loadingCanvas");
}

void AsyncSceneLoaderOverlay::Awake() {
    ValidationExtensions::RequireAnywhere(this, _loader);
}

void AsyncSceneLoaderOverlay::OnEnable() {
    _onStarted =
        _loader->StartedLoading().Subscribe([this](AsyncSceneLoader&) { _loadingCanvas->Enable(); }, this);
    _onPreActivation = _loader->PreSceneActivation().Subscribe(
        [this](AsyncSceneLoader&) { _loadingCanvas->OnPreActivation(); }, this);
}

// Both handlers use the canvas through this, so neither stays subscribed while the overlay is
// disabled.
void AsyncSceneLoaderOverlay::OnDisable() {
    _loader->StartedLoading().Unsubscribe(_onStarted);
    _loader->PreSceneActivation().Unsubscribe(_onPreActivation);
}

}  // namespace game
