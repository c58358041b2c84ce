/*
 * Supplies the colours for drawing the city as plain members with defaults, so a caller can change
 * single entries before passing the struct on. Single colours are chosen by surface or part. The
 * two arrays are chosen by index: facades by a building's colour index, awnings by a hash of its
 * position.
 */
#pragma once

#include "Engine/Rendering/Color.h"

#include <array>

namespace game {

// The city's colours; building colour indices wrap around the facade list.
struct CityPalette {
    engine::Color Road = engine::Color::FromBytes(58, 60, 66);
    // Shared by zebra stripes, stop lines, lane dividers and edge lines.
    engine::Color LaneMarking = engine::Color::FromBytes(235, 235, 225);
    engine::Color CentreLine = engine::Color::FromBytes(235, 190, 60);
    // Also used for the paths through parks.
    engine::Color Pavement = engine::Color::FromBytes(178, 172, 160);
    engine::Color Kerb = engine::Color::FromBytes(205, 200, 190);
    engine::Color Water = engine::Color::FromBytes(52, 92, 118);
    engine::Color Barrier = engine::Color::FromBytes(168, 164, 156);
    engine::Color Railing = engine::Color::FromBytes(70, 78, 84);
    // Skyline towers are blended 45% of the way towards this.
    engine::Color Haze = engine::Color::FromBytes(185, 205, 225);
    engine::Color Door = engine::Color::FromBytes(70, 45, 30);
    engine::Color ShopWindow = engine::Color::FromBytes(90, 120, 135);
    engine::Color Tank = engine::Color::FromBytes(120, 90, 65);
    engine::Color Park = engine::Color::FromBytes(84, 150, 70);
    engine::Color TreeTrunk = engine::Color::FromBytes(100, 70, 45);
    engine::Color TreeCrown = engine::Color::FromBytes(50, 115, 50);
    // Also colours the stand under a roof tank.
    engine::Color LampPost = engine::Color::FromBytes(50, 52, 56);
    engine::Color LampLight = engine::Color::FromBytes(255, 235, 170);
    engine::Color Window = engine::Color::FromBytes(45, 60, 80);
    engine::Color Roof = engine::Color::FromBytes(80, 78, 76);
    // The drawing code asks the array for its size, so entries can be added, but that changes
    // which awning existing buildings get.
    std::array<engine::Color, 4> Awnings{
        engine::Color::FromBytes(170, 40, 40),
        engine::Color::FromBytes(40, 110, 70),
        engine::Color::FromBytes(40, 70, 140),
        engine::Color::FromBytes(200, 150, 40),
    };
    // An index of 9 gives 9 % 8 = 1, brick. Reordering the entries recolours existing buildings.
    std::array<engine::Color, 8> Facades{
        engine::Color::FromBytes(196, 170, 130),  // sandstone
        engine::Color::FromBytes(170, 80, 60),    // brick
        engine::Color::FromBytes(150, 155, 160),  // concrete
        engine::Color::FromBytes(215, 200, 170),  // cream
        engine::Color::FromBytes(120, 150, 175),  // glass blue
        engine::Color::FromBytes(190, 110, 70),   // terracotta
        engine::Color::FromBytes(110, 110, 118),  // slate
        engine::Color::FromBytes(200, 185, 110),  // ochre
    };
};

}  // namespace game
