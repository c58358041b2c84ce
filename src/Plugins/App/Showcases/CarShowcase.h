#pragma once

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"

#include <filesystem>
#include <memory>

namespace engine {
class AssetRegistry;
class GameObject;
class World;
}  // namespace engine

namespace game {

class AppearanceCatalog;

// A developer scene of the passenger state machine at work: one person walks up to a parked sedan
// and gets in as its driver, while another walks up to a police car and pulls its seated driver
// out to take the wheel. The seat animations end the moves, as in the game. Keep it while the world
// runs (it owns the scene's looks, weapon kinds and buses); the world needs a physics world.
class CarShowcase {
public:
    // Looks come from the appearances file below contentDir, cars from its vehicles folder.
    void Build(engine::World& world, const std::filesystem::path& contentDir);

    // The people, once built: the sedan's newcomer, the hijacker and the police car's driver.
    engine::GameObject* Entering = nullptr;
    engine::GameObject* Hijacker = nullptr;
    engine::GameObject* Victim = nullptr;
    engine::GameObject* Sedan = nullptr;
    engine::GameObject* PoliceCar = nullptr;

private:
    std::shared_ptr<const AppearanceCatalog> _catalog;
    std::shared_ptr<engine::AssetRegistry> _weapons;  // the people's fists
    DangerEventBus _bus;
    HittableDestroyedEventBus _destroyedBus;
};

}  // namespace game
