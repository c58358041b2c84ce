/*
 * Destroys a canvas together with the component that refers to it. It holds a reference and looks
 * it up at the end, since the canvas may be gone by then.
 */
#include "Plugins/App/Loader/SceneCanvas.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiSystem.h"

namespace game {

SceneCanvas::SceneCanvas(engine::Canvas& canvas) : _canvas(canvas.MakeRef()) {}

void SceneCanvas::OnDestroy() {
    engine::UiSystem* ui = engine::UiSystem::Of(GetWorld());
    auto* canvas = static_cast<engine::Canvas*>(_canvas.Get());
    if (ui && canvas) ui->DestroyCanvas(*canvas);
}

}  // namespace game
