/*
 * Asks the scene manager for one fixed scene, at Start or when called.
 */
#include "Plugins/App/Loader/SceneLoader.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/World.h"

namespace game {

void SceneLoader::Start() {
    if (_loadOnStart) Load();
}

void SceneLoader::Load() {
    GetWorld().Scenes().LoadScene(_sceneIndex);
}

}  // namespace game
