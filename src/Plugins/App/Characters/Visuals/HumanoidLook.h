#pragma once

#include "Engine/Rendering/Color.h"
#include "Plugins/App/Characters/Visuals/Sex.h"

#include <cstdint>

namespace game {

enum class HairStyle : std::int32_t { Bald = 0, Short = 1, Long = 2, Bun = 3 };
enum class Headwear : std::int32_t { None = 0, Cap = 1, PoliceCap = 2, Beanie = 3 };

// How one body variant of a person looks: built from simple shapes on the skeleton's bones.
struct HumanoidLook {
    Sex sex = Sex::Male;
    float height = 1.0f;  // scale of the whole body
    float girth = 1.0f;   // width of torso and limbs
    engine::Color skin = engine::Color::FromBytes(224, 172, 138);
    engine::Color hair = engine::Color::FromBytes(60, 40, 25);
    engine::Color top = engine::Color::FromBytes(70, 110, 170);
    engine::Color bottom = engine::Color::FromBytes(50, 55, 70);
    engine::Color shoes = engine::Color::FromBytes(35, 30, 30);
    engine::Color accent = engine::Color::FromBytes(230, 190, 40);  // headwear
    HairStyle hairStyle = HairStyle::Short;
    Headwear headwear = Headwear::None;
    bool shortSleeves = false;
    bool skirt = false;
    bool badge = false;
};

}  // namespace game
