#pragma once

namespace engine {
class World;
}

namespace game {

class OnDanger_SpawnPolice;
class PoliceSpawner;
struct GameContent;

struct ScenePolice {
    static constexpr const char* kOfficerTemplate = "Police Officer";

    PoliceSpawner* spawner = nullptr;
    OnDanger_SpawnPolice* summoner = nullptr;

    // The police of the game scene: officers (the police look, fists and a pistol, the officer's
    // automaton of content/ai) summoned in police cars to the city's police points when the player
    // causes danger. Needs the city points and navigation meshes in place.
    static ScenePolice Add(engine::World& world, GameContent& content);
};

}  // namespace game
