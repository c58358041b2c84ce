#pragma once

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Templates/PersonSettings.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Graphics/GraphicsPerLayerCulling.h"
#include "Plugins/App/Loader/PlayerSettings.h"
#include "Plugins/App/Loader/ScenePolice.h"
#include "Plugins/App/Loader/SessionObjects.h"
#include "Plugins/App/Modes/GameModes.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"
#include "Plugins/App/MoneyAndScores/ScoresSettings.h"
#include "Plugins/App/PickUps/PickupPlacement.h"
#include "Plugins/App/Skins/SkinsSettings.h"
#include "Plugins/App/Upgrades/UpgradesSettings.h"
#include "Plugins/App/Vehicles/Templates/CarSettings.h"

#include "Engine/Content/AssetRegistry.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {
class World;
}

namespace game {

class BehaviourContent;
class DebugMissionStarter;
class MissionContent;
class Car;
class Character;
class GameCity;
class CharacterArsenal;
class KillCounter;

// Designer data the game scene is built from; owned by whoever runs the world and kept for as
// long as the scene lives (characters point into the registry and the buses).
struct GameContent {
    std::filesystem::path contentDir;
    engine::AssetRegistry registry;
    DangerEventBus bus;
    HittableDestroyedEventBus destroyedBus;
    AppearanceCatalog appearances;
    PersonSettings person;
    PlayerSettings player;
    std::vector<CarSettings> cars;  // one per kind, by file name
    ScoresSettings scores;
    GameModes modes;
    UpgradesSettings upgrades;
    SkinsSettings skins;
    std::vector<LayerCullSetting> culling;
    // After the registry (the guns they hand out).
    PickupsSettings pickups;
    // The people's behaviour automata and distributions; after the registry (weapon kinds).
    std::unique_ptr<BehaviourContent> behaviours;
    // The missions and their rewards; after the behaviours, whose names they use.
    std::unique_ptr<MissionContent> missions;

    explicit GameContent(const std::filesystem::path& contentDir);
    ~GameContent();
};

// The playable scene: the generated city with its colliders and looks, the player at the start
// with the camera rig and the controls, a few people standing about to fight, a car of each kind
// parked at the vehicle points nearest the start and one more with its driver at the wheel, to be
// pulled out; traffic on the district rings; the city's navigation meshes, districts (traffic rings, walking
// areas) and points; the session's counters and mode. A mode must be selected (RuntimeGameMode::Select):
// without one the scene refuses to be built. The world needs its physics and navigation subsystems.
struct GameScene {
    static constexpr const char* kPlayerTemplate = "Player";
    static constexpr const char* kCameraNodeName = "Camera Node";
    static constexpr const char* kDriverTemplate = "Driver";

    Character* player = nullptr;
    CharacterArsenal* arsenal = nullptr;
    std::vector<Character*> targets;
    // Walking the city with their behaviours, at the person points nearest the start.
    std::vector<Character*> people;
    ScenePolice police;
    KillCounter* kills = nullptr;
    // Empty, nearest the start first.
    std::vector<Car*> parkedCars;
    // Behind the nearest parked car, in the same lane, with seatedDriver at the wheel.
    Car* occupiedCar = nullptr;
    Character* seatedDriver = nullptr;
    // Cars on the traffic rings and the people who drive them (they get in on the first frames).
    std::vector<Car*> traffic;
    std::vector<Character*> drivers;
    SessionObjects session;
    // At the city's pickup points: the spots and the standalone pickups.
    PickupPlacement::Placed pickups;
    // Starts the placed missions until the pickers do.
    DebugMissionStarter* missions = nullptr;

    // The city's navigation meshes, districts and points go in last, once its bake is done.
    static GameScene Build(engine::World& world, GameContent& content, GameCity& city);
};

}  // namespace game
