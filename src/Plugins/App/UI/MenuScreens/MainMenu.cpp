/*
 * Builds the menu scene's interface in code: widgets are placed under a canvas, and the components
 * that drive them are attached to game objects given pointers to those widgets. Add runs once per
 * menu, creating the background, then the tab bar with its pages and mode cards, then a separate
 * hidden loading overlay. The components find the loader and the mode selection themselves, so
 * nothing here passes those on. Positions are offsets from an anchor given as a fraction of the
 * parent, with y growing upwards.
 */
#include "Plugins/App/UI/MenuScreens/MainMenu.h"

#include "Plugins/App/Modes/GameModes.h"
#include "Plugins/App/UI/Loader/AsyncSceneLoaderOverlay.h"
#include "Plugins/App/UI/Loader/AsyncSceneLoaderProgressText.h"
#include "Plugins/App/UI/Loader/LoadingCanvas.h"
#include "Plugins/App/UI/MenuScreens/PlayModeButton.h"
#include "Plugins/App/UI/Tabs/Tab.h"
#include "Plugins/App/UI/Tabs/TabManager.h"
#include "Plugins/App/UI/UiLayout.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

#include <fmt/format.h>

#include <array>

namespace game {

namespace {

constexpr glm::vec4 kNight{0.06f, 0.07f, 0.11f, 1.0f};
constexpr glm::vec4 kSkyline{0.1f, 0.12f, 0.18f, 1.0f};
constexpr glm::vec4 kCard{0.13f, 0.15f, 0.22f, 0.95f};
constexpr glm::vec4 kAccent{1.0f, 0.55f, 0.1f, 1.0f};
constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 0.95f};
constexpr glm::vec4 kDimText{1.0f, 1.0f, 1.0f, 0.65f};
constexpr glm::vec4 kTabDim{0.1f, 0.11f, 0.16f, 0.9f};
constexpr glm::vec2 kMenuCentre{0.5f, 0.5f};

// Puts a wrapped caption inside a box of its own, so the box decides the position and the width at
// which lines break. The label is returned for callers that rewrite it later, as the loading
// overlay does with its progress line; the others ignore it.
engine::Text& MenuText(engine::UiElement& parent, const char* name, std::string_view text, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, int fontSize, glm::vec4 color) {
    auto& box = UiLayout::Place<engine::UiElement>(parent, name, anchor, position, size);
    engine::Text& label = UiLayout::Caption(box, name, text, fontSize, color);
    label.SetWordWrap(true);
    return label;
}

// A city at night along the bottom, drawn from blocks.
void AddSkyline(engine::UiElement& background) {
    // Each entry is a tower's horizontal position on a 1280-wide layout and its height.
    constexpr std::array<glm::vec2, 12> kTowers{{{60, 180},
                                                 {150, 260},
                                                 {240, 140},
                                                 {330, 320},
                                                 {420, 200},
                                                 {520, 380},
                                                 {620, 240},
                                                 {720, 300},
                                                 {820, 160},
                                                 {920, 340},
                                                 {1030, 220},
                                                 {1150, 280}}};
    for (const glm::vec2 tower : kTowers) {
        // The position becomes a fraction of the width, so towers spread with the background while
        // staying 96 wide: 60 gives 60 / 1280, about 0.047. Raising a block by half its height
        // rests its base on the bottom edge, so the 180-high tower is lifted by 90.
        auto& block = UiLayout::Place<engine::Image>(background, "Tower", {tower.x / 1280.0f, 0.0f},
                                                     {0.0f, tower.y * 0.5f}, {96.0f, tower.y}, kSkyline);
        // Decoration must not take pointer hits meant for the controls around it.
        block.SetRaycastTarget(false);
    }
}

// A mode's card: its name, what it is, and its play button.
void AddModeCard(engine::GameObject& owner, engine::UiElement& page, const char* title,
                 const std::string& blurb, const char* buttonName, const GameMode& mode, float x) {
    // The page's centre is the origin, so `x` alone sets cards side by side: 400 wide at -220 and
    // 220, they leave a gap of 40.
    auto& card = UiLayout::Place<engine::Image>(page, title, kMenuCentre, {x, 0.0f}, {400.0f, 300.0f}, kCard);
    MenuText(card, "Title", title, {0.5f, 1.0f}, {0.0f, -44.0f}, {360.0f, 50.0f}, 38, kAccent);
    MenuText(card, "About", blurb, {0.5f, 1.0f}, {0.0f, -126.0f}, {350.0f, 100.0f}, 22, kDimText);
    auto& play = UiLayout::Place<engine::Button>(card, buttonName, {0.5f, 0.0f}, {0.0f, 56.0f},
                                                 {240.0f, 68.0f}, kAccent);
    UiLayout::Caption(play, "Label", "PLAY", 32, {0.08f, 0.06f, 0.04f, 1.0f});
    // The component keeps the address of `mode`, so a temporary must not be passed here. It sits
    // on a child of `owner` named after the button, apart from the widget itself.
    UiLayout::ChildObject(owner, buttonName).AddComponent<PlayModeButton>(&play, &mode);
}

// The bar under the title; the first tab's page has the modes, the rest keep their places.
void AddTabs(engine::GameObject& menu, engine::UiElement& root, const GameModes& modes) {
    engine::GameObject& bar = UiLayout::ChildObject(menu, "Tab Bar");
    auto& pages = UiLayout::Fill<engine::UiElement>(root, "Pages");
    pages.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Stretched over the root, the pages give up 210 units of height and move down by half of
    // that. The whole strip is thus freed at the top for the title and tab buttons, and the bottom
    // edge stays where it was.
    pages.SetSizeDelta({0.0f, -210.0f});
    pages.SetAnchoredPosition({0.0f, -105.0f});
    std::vector<Tab*> tabs;
    constexpr float kTabWidth = 230.0f;
    // Centres four tabs: with a pitch of 230 + 12 = 242 the first is at -363, and the rest follow
    // at -121, 121 and 363. The factor -1.5 is half of the three steps between them, so it has to
    // change with the number of tab names.
    const float first = -1.5f * (kTabWidth + 12.0f);
    for (std::size_t i = 0; i < std::size(MainMenu::kTabNames); ++i) {
        const char* name = MainMenu::kTabNames[i];
        auto& page = UiLayout::Fill<engine::UiElement>(pages, name);
        // The buttons are children of the root rather than of the pages, so hiding a page leaves
        // its tab clickable.
        auto& tab = UiLayout::Place<engine::Button>(
            root, name, {0.5f, 1.0f}, {first + static_cast<float>(i) * (kTabWidth + 12.0f), -160.0f},
            {kTabWidth, 54.0f}, glm::vec4(1.0f));
        auto& overlay = UiLayout::Fill<engine::Image>(tab, "Dim");
        overlay.SetColor(kTabDim);
        // The overlay covers the whole tab button and would otherwise catch its clicks.
        overlay.SetRaycastTarget(false);
        UiLayout::Caption(tab, "Label", name, 26, kAccent);
        tabs.push_back(&UiLayout::ChildObject(bar, name).AddComponent<Tab>(&page, &overlay, &tab));
        // The first page stays active and gets the mode cards after the loop; the other pages
        // start hidden with a placeholder line.
        if (i == 0) continue;
        page.SetActive(false);
        MenuText(page, "Later", "Opens in a later update", kMenuCentre, {0.0f, 0.0f}, {600.0f, 60.0f}, 28,
                 kDimText);
    }
    // Added after the loop because it needs a finished tab to start from; the first tab matches
    // the one page left active.
    bar.AddComponent<TabManager>(tabs.front());
    // Found by the name the loop gave it, so the lookup relies on the first tab name being used in
    // both places.
    engine::UiElement& play = *pages.FindChild(MainMenu::kTabNames[0]);
    AddModeCard(menu, play, "FREE PLAY", "No clock: every kill adds to a score that carries on.",
                MainMenu::kPlayFreeButton, modes.creative, -220.0f);
    // The length comes from the mode itself, so the card follows its settings; the `g` format
    // drops trailing zeros, and 90.0 reads "90".
    AddModeCard(menu, play, "TIMED",
                fmt::format("{:g} seconds from zero: how high can you go?", modes.timed.DurationInSeconds()),
                MainMenu::kPlayTimedButton, modes.timed, 220.0f);
    MenuText(play, "Keys", "Keys 1 and 2 play too, Escape quits", {0.5f, 0.0f}, {0.0f, 30.0f},
             {600.0f, 36.0f}, 20, kDimText);
}

// Hidden until the loader starts; then it follows the game into its scene for a moment.
void AddLoadingOverlay(engine::World& world, engine::UiSystem& ui, engine::GameObject& menu) {
    // A separate object, since LoadingCanvas carries its own object into the next scene and later
    // destroys it; on the menu object it would take the whole menu along.
    engine::GameObject& overlay = world.CreateGameObject("Loading Overlay");
    engine::Canvas& canvas = UiLayout::SceneOwnedCanvas(ui, overlay, MainMenu::kLoadingCanvas, 100);
    auto& shade = UiLayout::Fill<engine::Image>(canvas, "Shade");
    shade.SetColor(kNight);
    AddSkyline(shade);
    MenuText(shade, "Title", "METRO MAYHEM", kMenuCentre, {0.0f, 90.0f}, {900.0f, 100.0f}, 72, kAccent);
    auto& progress =
        MenuText(shade, MainMenu::kProgressText, "", kMenuCentre, {0.0f, -20.0f}, {600.0f, 50.0f}, 36, kText);
    MenuText(shade, "Hint", "Building the city", kMenuCentre, {0.0f, -70.0f}, {600.0f, 40.0f}, 22, kDimText);
    // Hidden only once it is fully built; AsyncSceneLoaderOverlay brings it up through
    // LoadingCanvas.
    canvas.SetActive(false);
    auto& loading = overlay.AddComponent<LoadingCanvas>(&canvas);
    // These two sit on the menu object, not on the overlay, so they are not tied to the overlay
    // being hidden.
    menu.AddComponent<AsyncSceneLoaderOverlay>(&loading);
    menu.AddComponent<AsyncSceneLoaderProgressText>(&progress);
}

}  // namespace

void MainMenu::Add(engine::World& world, engine::GameObject& menu, const GameModes& modes) {
    engine::UiSystem* ui = engine::UiSystem::Of(world);
    // A world without an interface gets neither the menu nor the loading overlay.
    if (ui == nullptr) return;
    engine::Canvas& canvas = UiLayout::SceneOwnedCanvas(*ui, menu, kCanvas, 0);
    auto& background = UiLayout::Fill<engine::Image>(canvas, "Background");
    background.SetColor(kNight);
    AddSkyline(background);
    MenuText(background, "Title", "METRO MAYHEM", {0.5f, 1.0f}, {0.0f, -70.0f}, {900.0f, 100.0f}, 72,
             kAccent);
    AddTabs(menu, background, modes);
    AddLoadingOverlay(world, *ui, menu);
}

}  // namespace game
