#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// What the player reads while playing, over the touch controls' canvas or under it: health,
// the weapon with its ammunition and reload, the crosshair, score and money, the combo ring with
// its multiplier, kill captions and multi-kill payouts, the in-car speed, the death screen and
// the pause menu. Their components go on children of `owner`; it needs the player and the
// session's counters in the scene. Without an interface in the world nothing is added.
struct PlayScreens {
    static constexpr const char* kViewsCanvas = "Play Screen";
    static constexpr const char* kDeathCanvas = "Death Screen";
    static constexpr const char* kPauseCanvas = "Pause Menu";
    static constexpr const char* kOnFootScreen = "On Foot Screen";
    static constexpr const char* kInCarScreen = "In Car Screen";
    static constexpr const char* kCrosshair = "Crosshair";
    static constexpr const char* kHealthFill = "Health Fill";
    static constexpr const char* kWeaponIcon = "Weapon Icon";
    static constexpr const char* kAmmunition = "Ammunition";
    static constexpr const char* kReloadBar = "Reload Bar";
    static constexpr const char* kScore = "Score";
    static constexpr const char* kMoney = "Money";
    static constexpr const char* kKillCaption = "Kill Caption";
    static constexpr const char* kMultikillPayout = "Multikill Payout";
    static constexpr const char* kComboMultiplier = "Combo Multiplier";
    static constexpr const char* kPauseButton = "Pause";
    static constexpr const char* kResumeButton = "Resume";
    static constexpr const char* kQuitButton = "Quit";
    static constexpr const char* kRestartButton = "Restart";
    static constexpr const char* kReviveButton = "Revive";
    static constexpr const char* kAimMarker = "Aim Marker";

    static void Add(engine::World& world, engine::GameObject& owner);
};

}  // namespace game
