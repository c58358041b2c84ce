/*
 * Puts together the two scenes that come before the game. Both get a camera; the start-up scene
 * adds one loader, while the menu gathers the mode selection, the loader, the keys and the screens
 * on a single object so that they can work together.
 */
#include "Plugins/App/Loader/LoaderScenes.h"

#include "Plugins/App/Loader/AsyncSceneLoader.h"
#include "Plugins/App/Loader/OnKey_PlayMode.h"
#include "Plugins/App/Loader/OnKey_Quit.h"
#include "Plugins/App/Loader/OnSceneLoaded_StopActivityIndicator.h"
#include "Plugins/App/Loader/SceneIndices.h"
#include "Plugins/App/Modes/GameModeSelection.h"
#include "Plugins/App/Modes/GameModes.h"
#include "Plugins/App/UI/MenuScreens/MainMenu.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"

namespace game {

namespace {

// A sky to look at while nothing else is there.
void AddCamera(engine::World& world) {
    world.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
}

}  // namespace

void BuildStartUpScene(engine::World& world, int sceneIndex) {
    AddCamera(world);
    world.CreateGameObject("Start-up Loader").AddComponent<AsyncSceneLoader>(sceneIndex, true);
}

void BuildMenuScene(engine::World& world, const GameModes& modes) {
    AddCamera(world);
    engine::GameObject& menu = world.CreateGameObject("Menu");
    menu.AddComponent<OnSceneLoaded_StopActivityIndicator>();
    // The selection and the loader share the object with the play keys, whose Awake requires both
    // of them.
    menu.AddComponent<GameModeSelection>();
    menu.AddComponent<AsyncSceneLoader>(SceneIndices::kGame);
    menu.AddComponent<OnKey_PlayMode>(&modes);
    menu.AddComponent<OnKey_Quit>();
    MainMenu::Add(world, menu, modes);
}

}  // namespace game
