#pragma once

#include "Engine/UI/Image.h"

#include <string_view>

namespace game {

// The HUD's pictures, drawn by our own code into white coverage textures (tinted by the image's
// colour), made once per run: the weapons by their content icon names, the heart and the coin.
struct HudIcons {
    // A weapon icon by its name in the weapon's content ("weapon_pistol" ...); an unknown name
    // gets a plain marker rather than nothing.
    static engine::Sprite Weapon(std::string_view icon);
    static engine::Sprite Heart();
    static engine::Sprite Coin();
    // A ring for the combo fill and the aim marker; the crosshair is one with a dot inside.
    static engine::Sprite Ring();
    static engine::Sprite Crosshair();
    static engine::Sprite Disc();
};

}  // namespace game
