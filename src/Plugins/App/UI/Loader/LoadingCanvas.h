#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Task.h"

namespace engine {
class UiElement;
}

namespace game {

// The overlay over a scene loading in the background. It stays over the new scene for its first
// frames and a moment more, so the switch itself is never seen, then goes with its object.
class LoadingCanvas : public engine::Behaviour {
public:
    explicit LoadingCanvas(engine::UiElement* canvas, int framesDelay = 30, float extraAliveTime = 1.0f);

    void Enable();
    void OnPreActivation();

private:
    engine::Task StayOverTheNewScene();

    engine::UiElement* _canvas;
    int _framesDelay;
    float _extraAliveTime;
};

}  // namespace game
