#pragma once

namespace engine {
class World;
}

namespace game {

struct GameContent;
class GameTimer;
class PersistentMoneyCounter;
class PersistentScoreCounter;
class PrimaryRuntimeLeaderboard;
class RuntimeGameMode;
class Session;
class SessionMoneyCounter;
class SessionScoreCounter;
class SkinShop;
class UpgradeManager;

// What a play session of the game scene counts with: the wallet and the high scores (kept
// across scenes, made once), the running mode with its timer and pause, the session's score and
// money counters on the scene's destroyed bus with their freezer, the session that ends in the
// menu, and a leaderboard per mode.
struct SessionObjects {
    PersistentMoneyCounter* wallet = nullptr;
    PersistentScoreCounter* highScores = nullptr;
    RuntimeGameMode* mode = nullptr;
    GameTimer* timer = nullptr;
    SessionScoreCounter* score = nullptr;
    SessionMoneyCounter* money = nullptr;
    PrimaryRuntimeLeaderboard* leaderboard = nullptr;
    // Escape or the screens end it; the menu follows.
    Session* session = nullptr;
    // Buys health, endurance, ammunition and weapon levels from the wallet.
    UpgradeManager* upgrades = nullptr;
    // Sells skins and puts owned ones on.
    SkinShop* skins = nullptr;

    // The wallet, high scores, upgrade levels and skins, kept across scenes; made once. The
    // player starts owning and wearing his own appearance.
    static void EnsureStorages(engine::World& world, const GameContent& content);

    // After the player; the mode must be selected (RuntimeGameMode::RequireSelected).
    static SessionObjects Add(engine::World& world, GameContent& content);
};

}  // namespace game
