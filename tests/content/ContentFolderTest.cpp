/*
 * Spoils private copies of the content folder and checks the exact text of the error that loading
 * them gives. LoadError turns the outcome of a load into a string, and Replaced makes one small
 * edit in a file's text, so a case is just a file, an edit and the expected message. Full messages
 * are compared, which means a change of wording or field path in the loader has to be repeated
 * here.
 */
#include "ContentCopy.h"

#include "Plugins/App/Loader/GameScene.h"

#include "Engine/Content/ContentError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What loading the content folder says, "" when it loads.
std::string LoadError(const std::filesystem::path& dir) {
    try {
        // Constructing the content performs the load. Only ContentError becomes text; any other
        // exception escapes and fails the test.
        game::GameContent content(dir);
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return "";
}

// Changes the first occurrence only. If the text to replace is gone from the content file, the
// test fails here and names it, instead of puzzling over a load that succeeds.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Mistakes across files name the file, the field and the problem, under the folder given.
TEST(ContentFolder, ErrorsNameTheFileAndFieldUnderTheFolderGiven) {
    struct Case {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        std::string message;  // after "<folder>/"
    };
    // The two weight cases differ in direction: taking one chance from 0.4 to 0.3 leaves a sum of
    // 0.9, while 0.9 lifts it to 1.5. Likewise 1e400 is too large for a double and stops the JSON
    // parser, whereas 1e38 parses and fails the field's range check.
    const std::vector<Case> cases = {
        {"a weapon the player starts with that does not exist", "characters/player.json", "\"pistol\"",
         "\"pistoll\"", "characters/player.json: field 'Weapons[1].Id': no weapon kind with id 'pistoll'"},
        {"a debug weapon that does not exist", "characters/player.json", "\"shotgun\"", "\"bazooka\"",
         "characters/player.json: field 'DebugWeapons[2].Id': no weapon kind with id 'bazooka'"},
        {"a look that does not exist", "characters/player.json", "\"Appearance\": \"player\"",
         "\"Appearance\": \"astronaut\"",
         "characters/player.json: field 'Appearance': no appearance with id 'astronaut'"},
        {"gun weights that do not add up to one", "pickups/pickups.json", "\"DropChance\": 0.4",
         "\"DropChance\": 0.3",
         "pickups/pickups.json: field 'Drop.WeaponDrop': Sum of Probabilities is not equal 1"},
        {"gun weights above one", "pickups/pickups.json", "\"DropChance\": 0.4", "\"DropChance\": 0.9",
         "pickups/pickups.json: field 'Drop.WeaponDrop': Sum of Probabilities is more than 1"},
        {"fists handed out as a gun pickup", "pickups/pickups.json", "{\"Weapon\": \"rifle\"}",
         "{\"Weapon\": \"fists\"}",
         "pickups/pickups.json: field 'Standalone.Pickups[2].Weapon': 'fists' is not a gun"},
        {"a spot hiding a medkit kind that does not exist", "pickups/pickups.json",
         "[\"small\", \"small\", \"large\"]", "[\"small\", \"huge\"]",
         "pickups/pickups.json: field 'Spot.Medkits': no medkit 'huge'"},
        {"a number beyond double range", "vehicles/sedan.json", "\"Mass\": 1300", "\"Mass\": 1e400",
         "vehicles/sedan.json: invalid JSON: [json.exception.out_of_range.406] number overflow parsing "
         "'1e400'"},
        {"a person as heavy as a planet", "characters/person.json", "\"Mass\": 70", "\"Mass\": 1e38",
         "characters/person.json: field 'Mass': must be at most 1000, got 1e+38"},
        {"a car part of negative size", "vehicles/sedan.json", "\"Size\": [1.8, 0.7, 1.2]",
         "\"Size\": [1.8, -1e9, 1.2]",
         "vehicles/sedan.json: field 'Parts[0].Size': must be at least 0.05, got -1000000000"},
        {"a turn curve with a negative key", "characters/person.json", "[[0, 90]", "[[-10, 90]",
         "characters/person.json: field 'TurnSpeedByAngle[0]': key time must be at least 0, got -10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps one mistake from hiding the next.
        ContentCopy content;
        content.Write(c.file, Replaced(content.Read(c.file), c.from, c.to));
        // Each message starts with the file's relative path, so joining it to the folder yields
        // the full expected text.
        EXPECT_EQ(LoadError(content.dir), (content.dir / c.message).string());
    }
}

TEST(ContentFolder, ASecondCarOfTheSameNameIsRefusedNamingBothFiles) {
    ContentCopy content;
    content.Write("vehicles/sedan-copy.json", content.Read("vehicles/sedan.json"));
    // The error is reported against the original, with the copy as the earlier definition. This
    // fits reading in name order, where "sedan-copy.json" comes before "sedan.json" because '-'
    // sorts before '.'.
    EXPECT_EQ(LoadError(content.dir), content.Path("vehicles/sedan.json").string() +
                                          ": field 'Name': duplicate car name 'Sedan', already defined by " +
                                          content.Path("vehicles/sedan-copy.json").string());
}

TEST(ContentFolder, AMissingFolderIsNamedAsGiven) {
    const std::string message = LoadError("/nonexistent");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(message.rfind("/nonexistent/", 0), 0u) << message;
}

}  // namespace
