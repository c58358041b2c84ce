/*
 * Builds the play-time interface in code: three canvases, their pictures, labels and buttons, and
 * the components that drive them. Add makes the play screen's canvas with one element for walking
 * and one for driving, lets the helpers fill them, then wires up screen switching, the death
 * screen and the pause menu. A helper places an element and hands its address to a component on a
 * game object, so the elements must stay alive as long as those components use them. Nothing here
 * runs per frame; later changes are up to the components.
 */
#include "Plugins/App/UI/PlayScreens.h"

#include "Plugins/App/UI/AimMarkerView.h"
#include "Plugins/App/UI/BulletCountView.h"
#include "Plugins/App/UI/CarSpeedView.h"
#include "Plugins/App/UI/CrosshairImage.h"
#include "Plugins/App/UI/DeathScreen.h"
#include "Plugins/App/UI/EquippedWeaponView.h"
#include "Plugins/App/UI/ExclusiveScreens.h"
#include "Plugins/App/UI/GraphicVisibleWhenHoldingGun.h"
#include "Plugins/App/UI/HealthView.h"
#include "Plugins/App/UI/HudIcons.h"
#include "Plugins/App/UI/MoneyCounterView.h"
#include "Plugins/App/UI/Multikill/ComboFillView.h"
#include "Plugins/App/UI/Multikill/ComboMultiplierView.h"
#include "Plugins/App/UI/Multikill/KillTextView.h"
#include "Plugins/App/UI/Multikill/MultikillScoreView.h"
#include "Plugins/App/UI/PauseMenu.h"
#include "Plugins/App/UI/PlayerCarScreenSwitch.h"
#include "Plugins/App/UI/ReloadBarView.h"
#include "Plugins/App/UI/RestartButton.h"
#include "Plugins/App/UI/RevivalInitiator.h"
#include "Plugins/App/UI/ScoreCounterView.h"
#include "Plugins/App/UI/Screen.h"
#include "Plugins/App/UI/UiLayout.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

namespace game {

namespace {

// The last number of each colour is its opacity; at 0.55 the game still shows through the panels.
constexpr glm::vec4 kPanelColor{0.05f, 0.06f, 0.08f, 0.55f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kHealthColor{0.85f, 0.16f, 0.18f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 kComboColor{1.0f, 0.55f, 0.1f, 1.0f};
constexpr glm::vec4 kButtonFace{0.12f, 0.13f, 0.17f, 0.92f};
// Anchors are fractions of the parent, counted from its lower left corner. Positions are offsets
// from the anchor, so an element under the top edge has a negative y and one at the right edge a
// negative x.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

engine::Image& HudIcon(engine::UiElement& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, engine::Sprite sprite, glm::vec4 color) {
    auto& icon = UiLayout::Place<engine::Image>(parent, name, anchor, position, size, color);
    icon.SetSprite(std::move(sprite));
    // A picture that only informs must not catch a touch meant for what lies under it.
    icon.SetRaycastTarget(false);
    return icon;
}

// Makes a box of the given size and a text inside it under the same name, and returns the text,
// not the box. The text starts empty and stays so until a view writes to it.
engine::Text& HudLabel(engine::UiElement& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, int fontSize, glm::vec4 color, engine::Text::Alignment alignment) {
    auto& box = UiLayout::Place<engine::UiElement>(parent, name, anchor, position, size);
    return UiLayout::Caption(box, name, "", fontSize, color, alignment);
}

// Size and anchor are fixed here so that the buttons of both menus match; callers choose only the
// offset. The height of 64 matters to them: the death screen's buttons sit 80 apart, which leaves
// a gap of 16.
engine::Button& PauseOrDeathButton(engine::UiElement& parent, const char* name, const char* caption,
                                   glm::vec2 position) {
    auto& button =
        UiLayout::Place<engine::Button>(parent, name, kCentre, position, {320.0f, 64.0f}, kButtonFace);
    UiLayout::Caption(button, "Label", caption, 26, kWhite);
    return button;
}

// Health top left: a heart and a bar whose fill is the share of health left.
void AddHealth(engine::GameObject& views, engine::UiElement& root) {
    HudIcon(root, "Heart", kTopLeft, {40.0f, -38.0f}, {36.0f, 36.0f}, HudIcons::Heart(), kHealthColor);
    auto& back = UiLayout::Place<engine::Image>(root, "Health Back", kTopLeft, {200.0f, -38.0f},
                                                {260.0f, 20.0f}, kPanelColor);
    back.SetRaycastTarget(false);
    // The fill is stretched over the dark bar behind it, so the part that is not filled shows as
    // health lost.
    auto& fill = UiLayout::Fill<engine::Image>(back, PlayScreens::kHealthFill);
    fill.SetColor(kHealthColor);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    views.AddComponent<HealthView>(&fill);
}

// The weapon under the health: its icon, clip and reserve on a panel for guns, the reload bar;
// the crosshair or the aiming aid's marker.
void AddWeaponPanel(engine::GameObject& views, engine::UiElement& onFoot) {
    // The icon, the count and the reload bar are siblings of this panel, not its children, so each
    // can be shown or hidden by its own view.
    auto& panel = UiLayout::Place<engine::Image>(onFoot, "Ammunition Panel", kTopLeft, {150.0f, -100.0f},
                                                 {260.0f, 64.0f}, kPanelColor);
    panel.SetRaycastTarget(false);
    auto& icon = HudIcon(onFoot, PlayScreens::kWeaponIcon, kTopLeft, {80.0f, -100.0f}, {100.0f, 50.0f},
                         HudIcons::Weapon(""), kWhite);
    auto& ammunition = HudLabel(onFoot, PlayScreens::kAmmunition, kTopLeft, {210.0f, -100.0f},
                                {130.0f, 50.0f}, 32, kWhite, engine::Text::Alignment::MiddleLeft);
    auto& reload = UiLayout::Place<engine::Image>(onFoot, PlayScreens::kReloadBar, kTopLeft,
                                                  {150.0f, -138.0f}, {260.0f, 8.0f}, kGold);
    reload.SetFillMethod(engine::Image::FillMethod::Horizontal);
    reload.SetRaycastTarget(false);
    views.AddComponent<EquippedWeaponView>(&icon);
    // The panel is given to this view and to the bullet count as well, so check both before
    // changing how it is shown or hidden.
    views.AddComponent<GraphicVisibleWhenHoldingGun>(&panel);
    views.AddComponent<BulletCountView>(&panel, &ammunition);
    views.AddComponent<ReloadBarView>(&reload);

    // One picture, ring and dot: hiding the image hides all of it (children would stay drawn).
    auto& crosshair = HudIcon(onFoot, PlayScreens::kCrosshair, {0.0f, 0.0f}, {0.0f, 0.0f}, {36.0f, 36.0f},
                              HudIcons::Crosshair(), {1.0f, 1.0f, 1.0f, 0.85f});
    // This picture and the marker below are placed at the lower left corner with no offset, so any
    // other place on screen has to come from their views.
    views.AddComponent<CrosshairImage>(&crosshair, CrosshairImage::Settings{});

    // While the aiming aid is on it picks the target; a red ring marks it.
    auto& marker = HudIcon(onFoot, PlayScreens::kAimMarker, {0.0f, 0.0f}, {0.0f, 0.0f}, {56.0f, 56.0f},
                           HudIcons::Ring(), {1.0f, 0.2f, 0.15f, 0.9f});
    views.AddComponent<AimMarkerView>(&marker);
}

// Score and money top right, left of the pause button; money counts up in green.
void AddCounters(engine::GameObject& views, engine::UiElement& root) {
    // Aligned right, so a longer score grows to the left. Taking positions as centres, the right
    // edge lies 100 from the screen's side, clear of the pause button, which reaches in to 76.
    auto& score = HudLabel(root, PlayScreens::kScore, kTopRight, {-250.0f, -36.0f}, {300.0f, 44.0f}, 36,
                           kWhite, engine::Text::Alignment::MiddleRight);
    views.AddComponent<ScoreCounterView>(&score);
    HudIcon(root, "Coin", kTopRight, {-116.0f, -80.0f}, {28.0f, 28.0f}, HudIcons::Coin(), kGold);
    // By the same reckoning the text ends 140 from the side and the coin starts at 130, so the two
    // do not touch however long the sum gets.
    auto& money = HudLabel(root, PlayScreens::kMoney, kTopRight, {-280.0f, -80.0f}, {280.0f, 36.0f}, 28,
                           kWhite, engine::Text::Alignment::MiddleRight);
    MoneyCounterView::Settings wallet;
    wallet.type = MoneyCounterView::Type::Persistent;
    views.AddComponent<MoneyCounterView>(&money, std::move(wallet));
}

// The table's index is the combo size, so the two blanks at the front must stay: without one of
// them, two kills would read "Triple kill!". A single melee kill of a citizen finds the blank at
// index 1 and becomes "Knocked out", three kills give "Triple kill!", and seven run past the end
// to "Rampage!".
KillCaption PlayKillCaptions() {
    // Entries match on any shared bit, so joining the two gun kinds lets one entry serve both.
    constexpr auto kGuns = static_cast<DamageType>(static_cast<int>(DamageType::Gun) |
                                                   static_cast<int>(DamageType::GunPotential));
    // Sets the 31 bits below the sign, so a damage with any of them matches. A damage with no bits
    // set still matches nothing and ends at the default fallback, "Kill".
    constexpr auto kAny = static_cast<DamageType>(0x7fffffff);
    // By combo size: one kill is named by what it was, two and more by the streak.
    return KillCaption({"", "", "Double kill!", "Triple kill!", "Quad kill!", "Rampage!"},
                       {{TargetType::Citizen, kGuns, "Gunned down"},
                        {TargetType::Citizen, DamageType::Melee, "Knocked out"},
                        {TargetType::Citizen, DamageType::Explosion, "Blown away"},
                        {TargetType::Citizen, DamageType::Car, "Run over"},
                        {TargetType::Policeman, kAny, "Officer down"},
                        {TargetType::Vehicle, kAny, "Wrecked"}});
}

// The combo at the top in the middle: its ring and multiplier, the caption and the payout below.
void AddCombo(engine::GameObject& views, engine::UiElement& root) {
    auto& back = HudIcon(root, "Combo Back", kTopCentre, {0.0f, -56.0f}, {84.0f, 84.0f}, HudIcons::Disc(),
                         kPanelColor);
    // Both rings are built alike and lie on the same spot over the disc. They start at zero fill,
    // so neither shows before ComboFillView gives it an amount.
    const auto ring = [&](const char* name, glm::vec4 color) -> engine::Image& {
        auto& image = HudIcon(back, name, kCentre, {0.0f, 0.0f}, {84.0f, 84.0f}, HudIcons::Ring(), color);
        image.SetFillMethod(engine::Image::FillMethod::Radial360);
        image.SetFillOrigin(2);
        image.SetFillAmount(0.0f);
        return image;
    };
    auto& circle = ring("Combo Ring", kWhite);
    auto& glowing = ring("Combo Ring Glowing", kComboColor);
    views.AddComponent<ComboFillView>(&back, &circle, &glowing);
    auto& multiplier = HudLabel(back, PlayScreens::kComboMultiplier, kCentre, {0.0f, 0.0f}, {84.0f, 84.0f},
                                24, kWhite, engine::Text::Alignment::MiddleCenter);
    views.AddComponent<ComboMultiplierView>(&multiplier);
    // Caption and payout hang on the root, not on the disc, so hiding the disc does not take them
    // along. Taking positions as centres, the disc ends at -98, the caption runs from -102 to -146
    // and the payout follows straight after, so a taller caption would need the payout moved.
    auto& caption = HudLabel(root, PlayScreens::kKillCaption, kTopCentre, {0.0f, -124.0f}, {520.0f, 44.0f},
                             34, kComboColor, engine::Text::Alignment::MiddleCenter);
    views.AddComponent<KillTextView>(&caption, PlayKillCaptions());
    auto& payout = HudLabel(root, PlayScreens::kMultikillPayout, kTopCentre, {0.0f, -164.0f}, {300.0f, 36.0f},
                            28, kGold, engine::Text::Alignment::MiddleCenter);
    // No pattern is passed, so the payout uses the view's default one.
    views.AddComponent<MultikillScoreView>(&payout);
}

// The speed panel takes the same height as the weapon panel, which works because the on-foot and
// in-car elements are shown one at a time.
void AddInCar(engine::GameObject& views, engine::UiElement& inCar) {
    auto& panel = UiLayout::Place<engine::Image>(inCar, "Speed Panel", kTopLeft, {120.0f, -100.0f},
                                                 {200.0f, 56.0f}, kPanelColor);
    panel.SetRaycastTarget(false);
    auto& speed = UiLayout::Caption(panel, "Speed", "", 30, kWhite);
    views.AddComponent<CarSpeedView>(&speed);
}

engine::UiElement& AddDeathScreen(engine::UiSystem& ui, engine::GameObject& owner) {
    engine::GameObject& object = UiLayout::ChildObject(owner, "Death Screen");
    // An order of 30 puts this canvas over the play screen's 15 and under the pause menu's 40, so
    // pausing covers it as well.
    engine::Canvas& canvas = UiLayout::SceneOwnedCanvas(ui, object, PlayScreens::kDeathCanvas, 30);
    auto& shade = UiLayout::Fill<engine::Image>(canvas, "Shade");
    shade.SetColor({0.25f, 0.0f, 0.0f, 0.55f});
    UiLayout::Caption(
        UiLayout::Place<engine::UiElement>(shade, "Title", kCentre, {0.0f, 80.0f}, {900.0f, 110.0f}), "Title",
        "YOU DIED", 84, {1.0f, 0.85f, 0.8f, 1.0f});
    UiLayout::Caption(
        UiLayout::Place<engine::UiElement>(shade, "Hint", kCentre, {0.0f, 10.0f}, {900.0f, 40.0f}), "Hint",
        "Revive where you fell, play the city again, or wait to start over", 24, {1.0f, 1.0f, 1.0f, 0.8f});
    object.AddComponent<RevivalInitiator>(
        &PauseOrDeathButton(shade, PlayScreens::kReviveButton, "Revive", {0.0f, -70.0f}));
    object.AddComponent<RestartButton>(
        &PauseOrDeathButton(shade, PlayScreens::kRestartButton, "Restart", {0.0f, -150.0f}));
    // Hidden once it is filled; the caller passes it to DeathScreen together with the gameplay
    // root.
    canvas.SetActive(false);
    return canvas;
}

void AddPauseMenu(engine::UiSystem& ui, engine::GameObject& owner, engine::UiElement& views) {
    // The menu component goes on this object rather than on the canvas, because it has to read the
    // keys while the canvas is hidden.
    engine::GameObject& object = UiLayout::ChildObject(owner, "Pause Menu");
    engine::Canvas& canvas = UiLayout::SceneOwnedCanvas(ui, object, PlayScreens::kPauseCanvas, 40);
    auto& shade = UiLayout::Fill<engine::Image>(canvas, "Shade");
    shade.SetColor({0.0f, 0.0f, 0.02f, 0.7f});
    UiLayout::Caption(
        UiLayout::Place<engine::UiElement>(shade, "Title", kCentre, {0.0f, 140.0f}, {600.0f, 90.0f}), "Title",
        "PAUSED", 64, kWhite);
    auto& resume = PauseOrDeathButton(shade, PlayScreens::kResumeButton, "Resume  (Esc)", {0.0f, 20.0f});
    auto& quit = PauseOrDeathButton(shade, PlayScreens::kQuitButton, "Quit to menu  (Q)", {0.0f, -64.0f});
    // The pause button belongs to the play screen: on the pause canvas it would be hidden exactly
    // when it is needed.
    auto& pause = UiLayout::Place<engine::Button>(views, PlayScreens::kPauseButton, kTopRight,
                                                  {-48.0f, -48.0f}, {56.0f, 56.0f}, kPanelColor);
    UiLayout::Caption(pause, "Label", "II", 28, kWhite);
    // PauseMenu's constructor hides the canvas, so there is no call for that here as there is for
    // the death screen.
    object.AddComponent<PauseMenu>(&canvas,
                                   PauseMenu::Buttons{.pause = &pause, .resume = &resume, .quit = &quit});
}

}  // namespace

void PlayScreens::Add(engine::World& world, engine::GameObject& owner) {
    engine::UiSystem* ui = engine::UiSystem::Of(world);
    if (ui == nullptr) return;
    engine::GameObject& views = UiLayout::ChildObject(owner, "HUD Views");
    // Over the touch controls' screen-wide drag area, so the pause button takes its taps; nothing
    // else here takes a touch.
    engine::Canvas& canvas = UiLayout::SceneOwnedCanvas(*ui, views, kViewsCanvas, 15);
    // One element above all of the play screen's content, so that DeathScreen can be given the
    // whole of it at once.
    auto& root = UiLayout::Fill<engine::UiElement>(canvas, "Gameplay");
    auto& onFoot = UiLayout::Fill<engine::UiElement>(root, kOnFootScreen);
    auto& inCar = UiLayout::Fill<engine::UiElement>(root, kInCarScreen);
    // Health, counters and combo hang on the root and so serve both on foot and in the car; the
    // weapon and the speed go under their own screens.
    AddHealth(views, root);
    AddWeaponPanel(views, onFoot);
    AddInCar(views, inCar);
    AddCounters(views, root);
    AddCombo(views, root);
    // The order matters from here: the two screens must exist before the components that take
    // their addresses, and ExclusiveScreens is added before the switch that looks it up in Awake.
    Screen& onFootScreen = views.AddComponent<Screen>(&onFoot);
    Screen& inCarScreen = views.AddComponent<Screen>(&inCar);
    views.AddComponent<ExclusiveScreens>(&onFootScreen, std::vector<Screen*>{&onFootScreen, &inCarScreen});
    views.AddComponent<PlayerCarScreenSwitch>(&inCarScreen, &onFootScreen);
    views.AddComponent<DeathScreen>(&root, &AddDeathScreen(*ui, owner));
    AddPauseMenu(*ui, owner, root);
}

}  // namespace game
