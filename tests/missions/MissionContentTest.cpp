/*
 * Checks the loading of mission content from two sides. The first test loads the shipped folder
 * and compares chosen values with what its JSON holds. The others write small JSON files into a
 * temporary folder and load them with the registry, appearances and behaviours borrowed from the
 * shipped content. A failed load throws a ContentError that names a file and a field path, and the
 * tests compare those rather than the wording of the problem.
 */
#include "Plugins/App/Loader/GameScene.h"
#include "Scripts/Missions/Content/MissionContent.h"

#include "Engine/Content/ContentError.h"

#include "engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The numbers below repeat the shipped mission files, so a change of balance there has to be
// matched here.
TEST(MissionContent, TheShippedMissionsLoadWithTheirSpotsAndExtensions) {
    const game::GameContent content(MM_CONTENT_DIR);
    const game::MissionContent& missions = *content.missions;
    ASSERT_EQ(missions.Missions().size(), 9u);
    EXPECT_EQ(missions.Rewards().GetMoneyForMission(game::Hardness::Difficult), 3000);
    EXPECT_FLOAT_EQ(missions.Cooldown().CooldownInSeconds(), 120.0f);
    // Find answers null for an unknown id, as the last check shows, so this dereference relies on
    // the shipped mission keeping its id.
    const game::MissionDefinition& lesson = *missions.Find("pistol_lesson");
    EXPECT_EQ(lesson.killing.killDamageType, game::KillDamageType::Weapon);
    EXPECT_EQ(lesson.killing.type, game::MissionNpcType::Normal);
    EXPECT_EQ(lesson.spotSets.at("brawlers").size(), 3u);
    // An inactive spot stays in its set: the size of 3 above counts this one too.
    EXPECT_FALSE(lesson.spotSets.at("brawlers")[2].active);
    EXPECT_FALSE(lesson.settings.timeLimit);
    const game::MissionDefinition& head = *missions.Find("cut_the_head");
    // ASSERT rather than EXPECT, because element 0 is read next and must not be touched when the
    // list is empty.
    ASSERT_EQ(head.extensions.size(), 1u);
    EXPECT_EQ(head.extensions[0].kind, game::MissionExtensionDefinition::Kind::EnoughKilling);
    EXPECT_FLOAT_EQ(head.extensions[0].enoughKilling.escapeDistance, 30.0f);
    EXPECT_FLOAT_EQ(head.settings.minutesToFinish, 4.0f);
    const game::MissionDefinition& driveBy = *missions.Find("drive_by");
    ASSERT_EQ(driveBy.extensions.size(), 1u);
    EXPECT_EQ(driveBy.extensions[0].kind, game::MissionExtensionDefinition::Kind::GangsterDriver);
    EXPECT_EQ(driveBy.extensions[0].route, "round");
    EXPECT_FLOAT_EQ(driveBy.extensions[0].gangsterDriver.maxSpeed, 6.0f);
    EXPECT_EQ(missions.Find("borrowed_wheels")->extensions.at(0).kind,
              game::MissionExtensionDefinition::Kind::DriveCar);
    EXPECT_EQ(missions.Find("no_such_mission"), nullptr);
}

// A content folder of one mission file (and the settings) beside the shipped content's names.
class BadMission : public testing::Test {
protected:
    void Write(const std::filesystem::path& relative, const std::string& text) {
        folder.Write(relative, text);
    }
    // Gives "loaded", or the field path, a colon and the problem. Only a ContentError is caught,
    // so an exception of another type fails the test by itself. The error has to name bad.json,
    // which makes this helper unfit for mistakes in the settings file.
    std::string Load() {
        try {
            game::MissionContent missions(dir, shipped.registry, shipped.appearances, *shipped.behaviours);
            return "loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), (dir / "missions/placed/bad.json").string()) << error.what();
            return error.FieldPath() + ": " + error.Problem();
        }
    }

    const game::GameContent shipped{MM_CONTENT_DIR};
    const TempDirectory folder;
    // Initialised from folder, so it must stay declared below it: members are built in the order
    // of their declaration.
    const std::filesystem::path& dir = folder.Path();
};

TEST_F(BadMission, EachMistakeNamesItsField) {
    // Sound settings for the one hardness the cases use, so that the only mistake left is the one
    // in the mission file.
    Write("missions/settings.json",
          R"({"Rewards": [{"Hardness": "Easy", "Score": 1, "Money": 1}],
              "PickerMaterials": [{"Hardness": "Easy", "Color": [0, 0, 1]}]})");
    // Set "a" has one active spot, while "off" exists but its only spot is inactive. Naming "off"
    // therefore fails for another reason than naming "b", which is not there at all.
    const std::string spots =
        R"("Spots": {"a": {"At": [{"Offset": [1, 1]}]}, "off": {"At": [{"Offset": [1, 1], "Active": false}]}})";
    // Ends after a comma with the object still open: each case adds its Killing block and the
    // closing brace. The Goals are already in it, so the case with empty Goals has to spell out
    // its own beginning.
    const std::string head = R"({"Kind": "Killing", "Hardness": "Easy", "Goals": ["Go"], )" + spots + ", ";
    struct Case {
        std::string text;
        std::string field;
    };
    // Each row expects the path of the field at fault, with the index for list elements, as in
    // "Extensions[0].Spots". A field that is missing is named just like one with a wrong value:
    // KillWith "Weapon" gives "Killing.Weapon" both without a Weapon and with "bow".
    const Case cases[] = {
        {R"({"Kind": "Killing", "Hardness": "Easy", "Goals": [], )" + spots +
             R"(, "Killing": {"Targets": "a", "ShootTrigger": "fight"}})",
         "Goals"},
        {head + R"("Killing": {"Targets": "b", "ShootTrigger": "fight"}})", "Killing.Targets"},
        {head + R"("Killing": {"Targets": "off", "ShootTrigger": "fight"}})", "Killing.Targets"},
        {head + R"("Killing": {"Targets": "a", "ShootTrigger": "fight", "KillWith": "Weapon"}})",
         "Killing.Weapon"},
        {head +
             R"("Killing": {"Targets": "a", "ShootTrigger": "fight", "KillWith": "Weapon", "Weapon": "bow"}})",
         "Killing.Weapon"},
        {head + R"("Killing": {"Targets": "a", "ShootTrigger": "sing"}})", "Killing.ShootTrigger"},
        {head + R"("Killing": {"Targets": "a"}})", "Killing.ShootTrigger"},
        {head + R"("Killing": {"Targets": "a", "ShootTrigger": "fight", "People": "Normal"}})",
         "Killing.Behaviour"},
        {head +
             R"("Killing": {"Targets": "a", "ShootTrigger": "fight", "HasGuard": true, "HighValueBehaviour": "coward"}})",
         "Killing.HighValueAppearance"},
        {head +
             R"("Killing": {"Targets": "a", "ShootTrigger": "fight"}, "Extensions": [{"Kind": "SpawnEnemies", "Spots": "a", "Behaviour": "fighter", "ShootTrigger": "fight", "Appearances": []}]})",
         "Extensions[0].Appearances"},
        {head +
             R"("Killing": {"Targets": "a", "ShootTrigger": "fight"}, "Extensions": [{"Kind": "SpawnEnemies", "Spots": "off", "Behaviour": "fighter", "ShootTrigger": "fight", "Appearances": ["tourist"]}]})",
         "Extensions[0].Spots"},
        {head +
             R"("Killing": {"Targets": "a", "ShootTrigger": "fight"}, "Extensions": [{"Kind": "Teleport"}]})",
         "Extensions[0].Kind"},
        {head +
             R"("Killing": {"Targets": "a", "ShootTrigger": "fight"}, "Extensions": [{"Kind": "GangsterDriver", "Car": "a", "Route": "a"}]})",
         "Extensions[0].ShootTrigger"},
        {head +
             R"("Killing": {"Targets": "a", "ShootTrigger": "fight"}, "Extensions": [{"Kind": "GangsterDriver", "Car": "a", "Route": "ring", "ShootTrigger": "fight"}]})",
         "Extensions[0].Route"},
        {head +
             R"("Killing": {"Targets": "a", "ShootTrigger": "fight"}, "Extensions": [{"Kind": "DriveCar", "Car": "off"}]})",
         "Extensions[0].Car"},
    };
    for (const Case& c : cases) {
        Write("missions/placed/bad.json", c.text);
        const std::string outcome = Load();
        // Cuts the outcome at its first colon, which leaves the field path. If the load wrongly
        // succeeds, find gives npos, the whole word "loaded" is compared, and the row fails.
        EXPECT_EQ(outcome.substr(0, outcome.find(':')), c.field) << c.text << "\n" << outcome;
    }
    Write("missions/placed/bad.json", head + R"("Killing": {"Targets": "a", "ShootTrigger": "fight"}})");
    EXPECT_EQ(Load(), "loaded") << "the table's base is sound";
}

// Has its own try block because the error must name the settings file here, and no mission file is
// written. The list is present but empty, which is refused too.
TEST_F(BadMission, SettingsWithoutMaterialsForTheMissionDiscsNameTheField) {
    Write("missions/settings.json",
          R"({"Rewards": [{"Hardness": "Easy", "Score": 1, "Money": 1}], "PickerMaterials": []})");
    try {
        game::MissionContent missions(dir, shipped.registry, shipped.appearances, *shipped.behaviours);
        FAIL() << "loaded";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), (dir / "missions/settings.json").string());
        EXPECT_EQ(error.FieldPath(), "PickerMaterials");
    }
}

}  // namespace
