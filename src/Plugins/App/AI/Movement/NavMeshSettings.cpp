/*
 * Applies the configured path search budget to the world's navigation system once, in Awake, and
 * throws when the world has none to apply it to.
 */
#include "Plugins/App/AI/Movement/NavMeshSettings.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavigationSystem.h"

namespace game {

void NavMeshSettings::Awake() {
    engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    if (navigation == nullptr)
        throw engine::InvalidOperationException("NavMeshSettings needs a world with navigation.");
    navigation->SetIterationsPerFrame(_iterationsPerFrame);
}

}  // namespace game
