#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

struct GameModes;

// The menu scene's screens: the title over a tab bar whose first page holds a play button per
// mode (the others keep the places of the shop, the leaderboard and the settings), and the loading
// overlay that covers the city being built. `menu` carries the scene's AsyncSceneLoader and
// GameModeSelection. Without an interface in the world nothing is added.
struct MainMenu {
    static constexpr const char* kCanvas = "Menu";
    static constexpr const char* kLoadingCanvas = "Loading";
    static constexpr const char* kProgressText = "Progress";
    static constexpr const char* kPlayFreeButton = "Play Free";
    static constexpr const char* kPlayTimedButton = "Play Timed";
    static constexpr const char* kTabNames[] = {"Play", "Shop", "Leaderboard", "Settings"};

    // The modes must outlive the scene.
    static void Add(engine::World& world, engine::GameObject& menu, const GameModes& modes);
};

}  // namespace game
