#include "Plugins/App/Loader/GameSummary.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/KillCounter.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Core/Transform.h"

#include <nlohmann/json.hpp>

namespace game {

std::string DescribePlayer(const GameScene& scene) {
    nlohmann::ordered_json player;
    const glm::vec3 position = scene.player->GetTransform().Position();
    player["position"] = {position.x, position.y, position.z};
    player["health"] = scene.player->Health();
    player["alive"] = scene.player->IsAlive();
    Weapon* weapon = nullptr;
    if (scene.arsenal->TryGetEquippedWeapon(weapon)) {
        player["weapon"] = weapon->Config().Id();
        player["weapon_index"] = scene.arsenal->EquippedWeaponIndex();
        if (const auto* gun = dynamic_cast<const Gun*>(weapon)) {
            player["clip"] = gun->BulletsInClip();
            player["reserve"] = gun->ProjectilesCount();
        }
    }
    player["kills"] = scene.kills->Kills();
    return player.dump();
}

}  // namespace game
