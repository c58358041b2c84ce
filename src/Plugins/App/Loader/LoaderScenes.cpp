#include "Plugins/App/Loader/LoaderScenes.h"

#include "Plugins/App/Loader/AsyncSceneLoader.h"
#include "Plugins/App/Loader/OnKey_PlayMode.h"
#include "Plugins/App/Loader/OnKey_Quit.h"
#include "Plugins/App/Loader/OnSceneLoaded_StopActivityIndicator.h"
#include "Plugins/App/Loader/SceneCanvas.h"
#include "Plugins/App/Loader/SceneIndices.h"
#include "Plugins/App/Modes/GameModeSelection.h"
#include "Plugins/App/Modes/GameModes.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

#include <fmt/format.h>

namespace game {

namespace {

// A sky to look at while nothing else is there.
void AddCamera(engine::World& world) {
    world.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
}

void AddKeysText(engine::World& world, engine::GameObject& owner, const GameModes& modes) {
    engine::UiSystem* ui = engine::UiSystem::Of(world);
    if (ui == nullptr) return;
    engine::Canvas& canvas = ui->CreateCanvas("Menu", 0);
    owner.AddComponent<SceneCanvas>(canvas);
    auto& text = canvas.AddChild<engine::Text>("Keys");
    text.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    text.SetSizeDelta({0.0f, 0.0f});
    text.SetRichText(false);
    text.SetText(fmt::format(
        "METRO MAYHEM\n\n1  Free play: the score carries on\n2  Timed: {:g} seconds from zero\nEsc  Quit",
        modes.timed.DurationInSeconds()));
    text.SetFontSize(28);
    text.SetAlignment(engine::Text::Alignment::MiddleCenter);
    text.SetColor({1.0f, 1.0f, 1.0f, 0.95f});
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
    menu.AddComponent<GameModeSelection>();
    menu.AddComponent<AsyncSceneLoader>(SceneIndices::kGame);
    menu.AddComponent<OnKey_PlayMode>(&modes);
    menu.AddComponent<OnKey_Quit>();
    AddKeysText(world, menu, modes);
}

}  // namespace game
