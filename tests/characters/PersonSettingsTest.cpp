/*
 * Reads person settings from JSON through two entry points, one loading the shipped file and one
 * parsing a string, and compares the resulting struct field by field. A field the text leaves out
 * has to keep the struct's own default, while bad content has to throw a ContentError that names
 * both the file and the field.
 */
#include "Plugins/App/Characters/Templates/PersonSettingsLoader.h"

#include "Engine/Content/ContentError.h"

#include <gmock/gmock.h>

namespace {

TEST(PersonSettings, ShippedDataLoadsWithItsOwnNumbers) {
    const game::PersonSettings person =
        game::LoadPersonSettings(std::string(MM_CONTENT_DIR) + "/characters/person.json");
    EXPECT_EQ(person.movement.speed, 3.5f);
    EXPECT_EQ(person.movement.backSpeedMultiplier, 0.5f);
    EXPECT_EQ(person.sprintDuration, 4.0f);
    EXPECT_EQ(person.jump.height, 1.0f);
    EXPECT_EQ(person.maxHealth, 100.0f);
    EXPECT_EQ(person.turnSpeedByAngle.Evaluate(90.0f), 405.0f);
}

TEST(PersonSettings, AbsentFieldsKeepTheDefaults) {
    const game::PersonSettings person = game::ParsePersonSettings(R"({"Movement": {"Speed": 5}})");
    const game::PersonSettings defaults;
    EXPECT_EQ(person.movement.speed, 5.0f);
    EXPECT_EQ(person.movement.sideSpeedMultiplier, defaults.movement.sideSpeedMultiplier);
    EXPECT_EQ(person.jump.cooldown, defaults.jump.cooldown);
    EXPECT_EQ(person.jump.originOffset, defaults.jump.originOffset);
    EXPECT_EQ(person.team, game::Team::None);
}

TEST(PersonSettings, BadDataNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Four kinds of mistake: a misspelt key, a negative time, an unknown team name, and two values
    // that clash. A capsule of radius 0.5 needs a height of 1.0 for its round ends, so 0.6 cannot
    // fit.
    for (const Case& c :
         {Case{R"({"Movement": {"Sped": 5}})", "Movement.Sped"},
          Case{R"({"Jump": {"Cooldown": -1}})", "Jump.Cooldown"}, Case{R"({"Team": "Pirates"})", "Team"},
          Case{R"({"CapsuleRadius": 0.5, "CapsuleHeight": 0.6})", "CapsuleHeight"}}) {
        EXPECT_THAT([&] { game::ParsePersonSettings(c.json, "person.json"); },
                    testing::ThrowsMessage<engine::ContentError>(
                        testing::AllOf(testing::HasSubstr("person.json"), testing::HasSubstr(c.field))))
            << c.json;
    }
}

}  // namespace
