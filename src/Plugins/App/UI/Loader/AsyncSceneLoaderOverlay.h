#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class AsyncSceneLoader;
class LoadingCanvas;

// Puts the loading overlay up when the scene's loader starts and hands it over to the new scene
// just before that scene takes over.
class AsyncSceneLoaderOverlay : public engine::Behaviour {
public:
    explicit AsyncSceneLoaderOverlay(LoadingCanvas* loadingCanvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LoadingCanvas* _loadingCanvas;
    AsyncSceneLoader* _loader = nullptr;
    engine::SubscriptionId _onStarted;
    engine::SubscriptionId _onPreActivation;
};

}  // namespace game
