/*
 * Hands an object to its own world's scene manager, which keeps it through scene switches.
 */
#include "Plugins/App/Loader/GlobalObject.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/World.h"

namespace game {

void GlobalObject::KeepAcrossScenes(engine::GameObject& object) {
    object.GetWorld().Scenes().DontDestroyOnLoad(object);
}

}  // namespace game
