/*
 * Creates what screens are built on: canvases tied to a scene object, and child objects for
 * components.
 */
#include "Plugins/App/UI/UiLayout.h"

#include "Plugins/App/Loader/SceneCanvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiSystem.h"

namespace game {

engine::Canvas& UiLayout::SceneOwnedCanvas(engine::UiSystem& ui, engine::GameObject& owner, const char* name,
                                           int sortOrder) {
    engine::Canvas& canvas = ui.CreateCanvas(name, sortOrder);
    // CreateCanvas is not told of the owner, so this component is what links the two.
    owner.AddComponent<SceneCanvas>(canvas);
    return canvas;
}

engine::GameObject& UiLayout::ChildObject(engine::GameObject& parent, const char* name) {
    // Made in the parent's own world, so that both belong to the same one when they are linked.
    engine::GameObject& child = parent.GetWorld().CreateGameObject(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

}  // namespace game
