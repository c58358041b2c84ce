#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace game {

class AsyncSceneLoader;

// "Loading: 45%" while the scene loads, rewritten only when the whole percentage changes; the
// please-wait line once the scene is about to take over.
class AsyncSceneLoaderProgressText : public engine::Behaviour {
public:
    explicit AsyncSceneLoaderProgressText(engine::Text* text, std::string pleaseWaitText = "Please wait...");

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string _pleaseWaitText;
    bool _activated = false;
    std::optional<int> _lastValue;
    engine::Text* _text;
    AsyncSceneLoader* _asyncSceneLoader = nullptr;
    engine::SubscriptionId _onPreActivation;
    std::string _stringBuilder;
};

}  // namespace game
