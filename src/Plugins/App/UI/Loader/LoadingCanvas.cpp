/*
 * Keeps a loading overlay alive through a scene switch and removes it afterwards. Enable makes the
 * canvas visible; OnPreActivation must run while the old scene still exists, because it marks the
 * object to be kept and starts the timed removal.
 */
#include "Plugins/App/UI/Loader/LoadingCanvas.h"

#include "Plugins/App/Loader/GlobalObject.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/UiElement.h"

namespace game {

LoadingCanvas::LoadingCanvas(engine::UiElement* canvas, int framesDelay, float extraAliveTime)
    : _canvas(canvas), _framesDelay(framesDelay), _extraAliveTime(extraAliveTime) {
    if (canvas == nullptr) throw engine::ArgumentNullException("canvas");
}

void LoadingCanvas::Enable() {
    _canvas->SetActive(true);
}

void LoadingCanvas::OnPreActivation() {
    GlobalObject::KeepAcrossScenes(GetGameObject());
    GetWorld().StartTask(StayOverTheNewScene(), this);
}

engine::Task LoadingCanvas::StayOverTheNewScene() {
    for (int frame = 0; frame < _framesDelay; ++frame) co_await engine::NextFrame();
    // Interface time: a new scene that starts paused still loses its overlay.
    co_await engine::WaitSecondsUnscaled(_extraAliveTime);
    // Destroys the whole object, not just the canvas; with the defaults that is 30 frames plus one
    // second after the task starts.
    GetWorld().Destroy(GetGameObject());
}

}  // namespace game
