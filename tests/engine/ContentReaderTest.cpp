/*
 * Feeds JSON text to ContentDocument and checks what ContentReader makes of it. Parse turns text
 * into a document, and Read then hands a reader to a callback that asks for fields by name and
 * type; nested objects, arrays and maps get readers of their own. Fields that no call asked for
 * are reported as unknown. Errors are compared as whole messages, so a change of wording in the
 * reader has to be repeated here.
 */
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Math/Rotation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::ContentDocument;
using engine::ContentError;
using engine::ContentReader;
using engine::CountLimits;
using engine::Limits;

enum class Team : int { Ally = 0, Enemy = 1 };

// A label only: Parse gets its text directly and opens no such file. The name begins each error
// message and comes back from File().
constexpr const char* kFile = "content/weapons/pistol.json";

// Filled from the "levels" array below, and also used as the asset type in the case where nothing
// is loaded to refer to.
struct Level {
    float damage;
    int ammo;
};

TEST(ContentReader, ReadsTypedFieldsAndFallsBackToDefaults) {
    const ContentDocument document = ContentDocument::Parse(R"({
        "speed": 6.5, "count": 3, "price": 5000000000, "auto": true, "name": "Pistol",
        "offset": [1, 2, 3], "anchor": [0.5, 1], "rotation": [0, 90, 0], "team": "Enemy",
        "damage": [10, 12.5, 15], "tags": ["loud", "small"],
        "levels": [{"damage": 1, "ammo": 12}, {"damage": 2}],
        "stats": {"hp": 100}, "unset": null,
        "line": [[0, 0], [2, 10]],
        "bump": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 0, "inTangent": -1}]
    })",
                                                            kFile);
    // Each key in the JSON above is read somewhere in this callback. A key added there without a
    // matching read would end the test with an unknown-field error.
    document.Read([](ContentReader& r) {
        EXPECT_EQ(r.Float("speed", 4.0f), 6.5f);
        EXPECT_EQ(r.Float("missingSpeed", 4.0f), 4.0f);
        EXPECT_EQ(r.RequiredInt("count"), 3);
        // The value is above 2147483647, the largest 32-bit int, so it shows that the 64-bit read
        // does not narrow.
        EXPECT_EQ(r.RequiredInt64("price"), 5000000000);
        EXPECT_TRUE(r.Bool("auto", false));
        EXPECT_EQ(r.RequiredString("name"), "Pistol");
        EXPECT_EQ(r.String("unset", "fallback"), "fallback");  // null reads as absent
        EXPECT_EQ(r.Vec3("offset", {}), glm::vec3(1, 2, 3));
        EXPECT_EQ(r.RequiredVec2("anchor"), glm::vec2(0.5f, 1.0f));
        // Compares the angle between the two rotations with a small tolerance, since float
        // rounding makes exact equality too strict.
        EXPECT_LT(engine::Angle(r.Rotation("rotation", {}), engine::Euler(0, 90, 0)), 0.01f);
        EXPECT_EQ(r.Enum("team", Team::Ally, {{"Ally", Team::Ally}, {"Enemy", Team::Enemy}}), Team::Enemy);
        EXPECT_EQ(r.FloatArray("damage"), (std::vector<float>{10, 12.5f, 15}));
        EXPECT_EQ(r.StringArray("tags"), (std::vector<std::string>{"loud", "small"}));
        // A missing array without a count limit reads as empty and is no error.
        EXPECT_TRUE(r.IntArray("noInts").empty());

        // The callback runs once per element with a reader for that object, and the results keep
        // the order of the JSON. The second level has no ammo and gets 6.
        const std::vector<Level> levels = r.Array("levels", [](ContentReader& level) {
            return Level{level.RequiredFloat("damage"), level.Int("ammo", 6)};
        });
        // Leaves only this callback, but does so before the indexing below could run past the end.
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(levels[0].ammo, 12);
        EXPECT_EQ(levels[1].damage, 2.0f);
        EXPECT_EQ(levels[1].ammo, 6);

        EXPECT_EQ(r.Object("stats", [](ContentReader& s) { return s.RequiredInt("hp"); }), 100);
        // A missing object gives an empty optional; the required "hp" inside it is not missed,
        // because the inner callback does not run.
        EXPECT_FALSE(
            r.OptionalObject("extra", [](ContentReader& s) { return s.RequiredInt("hp"); }).has_value());

        // Keys written as [time, value] pairs are joined by straight lines: halfway from (0, 0) to
        // (2, 10) is 5.
        EXPECT_FLOAT_EQ(r.Curve("line", {}).Evaluate(1.0f), 5.0f);
        // Keys written as objects can carry tangents: 0.125 * 1 + -0.125 * -1 = 0.25. The tangents
        // left out face away from the segment and do not affect it.
        EXPECT_FLOAT_EQ(r.Curve("bump", {}).Evaluate(0.5f), 0.25f);
        EXPECT_FLOAT_EQ(r.Curve("noCurve", engine::AnimationCurve::Constant(0, 1, 3)).Evaluate(0.5f), 3.0f);
    });
}

struct ErrorCase {
    const char* json;
    // The reads that should fail on the JSON; their results are dropped.
    std::function<void(ContentReader&)> read;
    const char* message;
};

TEST(ContentReader, ErrorsNameTheFileAndTheFieldPath) {
    // Some pairs of cases mark a boundary. For an int, 2.5 is not whole, while 3000000000 is whole
    // but over the general cap of 1000000, which holds even when the caller sets no limit or only
    // a lower one. With a minimum count of 1, a missing array is "required but missing", while an
    // empty one is reported by its size. The first key of a curve fixes the form, pair or object,
    // for the keys after it.
    const std::vector<ErrorCase> cases = {
        {R"({"levels": [{"damage": 1}, {"damage": 2}, {"damage": "x"}]})",
         [](ContentReader& r) {
             // Two good elements come before the bad one, which shows that the path counts from
             // zero: the third is levels[2].
             r.Array("levels", [](ContentReader& l) { return l.RequiredFloat("damage"); });
         },
         "content/weapons/pistol.json: field 'levels[2].damage': expected a number"},
        {R"({"levels": [{}]})",
         [](ContentReader& r) {
             r.Array("levels", [](ContentReader& l) { return l.RequiredFloat("damage"); });
         },
         "content/weapons/pistol.json: field 'levels[0].damage': required but missing"},
        {R"({"levels": [3]})",
         [](ContentReader& r) { r.Array("levels", [](ContentReader& l) { return l.Float("damage", 1); }); },
         "content/weapons/pistol.json: field 'levels[0]': expected an object"},
        {R"({"speed": -1})", [](ContentReader& r) { r.Float("speed", 4.0f, Limits::AtLeast(0)); },
         "content/weapons/pistol.json: field 'speed': must be at least 0, got -1"},
        {R"({"count": 12})", [](ContentReader& r) { r.Int("count", 1, Limits::Between(1, 10)); },
         "content/weapons/pistol.json: field 'count': must be at most 10, got 12"},
        {R"({"count": 2.5})", [](ContentReader& r) { r.Int("count", 1); },
         "content/weapons/pistol.json: field 'count': expected a whole number"},
        {R"({"count": 3000000000})", [](ContentReader& r) { r.Int("count", 1); },
         "content/weapons/pistol.json: field 'count': must be at most 1000000, got 3000000000"},
        // Open limits still stop where no designer goes.
        {R"({"speed": 1e300})", [](ContentReader& r) { r.Float("speed", 1); },
         "content/weapons/pistol.json: field 'speed': must be at most 1000000, got 1e+300"},
        {R"({"mass": 1e38})", [](ContentReader& r) { r.Float("mass", 1, Limits::AtLeast(0.001)); },
         "content/weapons/pistol.json: field 'mass': must be at most 1000000, got 1e+38"},
        {R"({"size": [1, -1e9, 1]})", [](ContentReader& r) { r.Vec3("size", {}, Limits::AtLeast(0.01)); },
         "content/weapons/pistol.json: field 'size': must be at least 0.01, got -1000000000"},
        {R"({"curve": [[0, 0], [-1, 2]]})", [](ContentReader& r) { r.Curve("curve", {}); },
         "content/weapons/pistol.json: field 'curve[1]': key time must be at least 0, got -1"},
        {R"({"curve": [{"time": -2, "value": 2}]})", [](ContentReader& r) { r.Curve("curve", {}); },
         "content/weapons/pistol.json: field 'curve[0].time': must be at least 0, got -2"},
        {R"({"auto": "yes"})", [](ContentReader& r) { r.Bool("auto", false); },
         "content/weapons/pistol.json: field 'auto': expected true or false"},
        {R"({"name": 5})", [](ContentReader& r) { r.String("name", ""); },
         "content/weapons/pistol.json: field 'name': expected a string"},
        {R"({"offset": [1, 2]})", [](ContentReader& r) { r.Vec3("offset", {}); },
         "content/weapons/pistol.json: field 'offset': expected an array of 3 numbers"},
        {R"({"team": "Foes"})",
         [](ContentReader& r) {
             // The error lists the allowed names in the order of this table.
             r.Enum("team", Team::Ally, {{"Ally", Team::Ally}, {"Enemy", Team::Enemy}});
         },
         R"(content/weapons/pistol.json: field 'team': expected one of "Ally", "Enemy", got "Foes")"},
        {R"({})", [](ContentReader& r) { r.FloatArray("damage", CountLimits::AtLeast(1)); },
         "content/weapons/pistol.json: field 'damage': required but missing"},
        {R"({"damage": []})", [](ContentReader& r) { r.FloatArray("damage", CountLimits::AtLeast(1)); },
         "content/weapons/pistol.json: field 'damage': has 0 elements, expected at least 1"},
        {R"({"damage": [1, "x"]})", [](ContentReader& r) { r.FloatArray("damage"); },
         "content/weapons/pistol.json: field 'damage[1]': expected a number"},
        {R"({"damage": {"a": 1}})", [](ContentReader& r) { r.FloatArray("damage"); },
         "content/weapons/pistol.json: field 'damage': expected an array"},
        {R"({"curve": [[0, 0], {"time": 1, "value": 2}]})", [](ContentReader& r) { r.Curve("curve", {}); },
         "content/weapons/pistol.json: field 'curve[1]': expected [time, value] like the first key"},
        {R"({"curve": [{"time": 0, "valu": 2}]})", [](ContentReader& r) { r.Curve("curve", {}); },
         "content/weapons/pistol.json: field 'curve[0].value': required but missing"},
        {R"({"sped": 4})", [](ContentReader& r) { r.Float("speed", 4.0f); },
         "content/weapons/pistol.json: field 'sped': unknown field"},
        {R"({"stats": {"hp": 1, "hq": 2}})",
         [](ContentReader& r) { r.Object("stats", [](ContentReader& s) { s.Int("hp", 0); }); },
         "content/weapons/pistol.json: field 'stats.hq': unknown field"},
        {R"({"stats": 4})",
         [](ContentReader& r) { r.Object("stats", [](ContentReader& s) { s.Int("hp", 0); }); },
         "content/weapons/pistol.json: field 'stats': expected an object"},
        {R"({"levels": [2, 1]})",
         [](ContentReader& r) { r.IntArray("levels"), r.Fail("levels", "must ascend"); },
         "content/weapons/pistol.json: field 'levels': must ascend"},
        {R"({"gun": "pistol"})", [](ContentReader& r) { r.Asset<Level>("gun"); },
         "content/weapons/pistol.json: field 'gun': refers to an asset, but nothing is loaded to refer to"},
    };
    for (const ErrorCase& c : cases) {
        try {
            // Parsing and reading are both inside the try, so an error from either step is
            // compared. The temporary document lives until Read has returned.
            ContentDocument::Parse(c.json, kFile).Read(c.read);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ContentError& error) {
            // The JSON is added to the output because the cases have no names of their own.
            EXPECT_EQ(std::string(error.what()), c.message) << c.json;
            EXPECT_EQ(error.File(), kFile);
        }
    }
}

// A map is an object whose keys are data, not fixed field names. It is read into a list of name
// and value pairs, and the callback gets a reader for each value.
TEST(ContentReader, MapReadsATableKeyedByName) {
    const ContentDocument document = ContentDocument::Parse(
        R"({"events": {"Step": {"gain": 0.5}, "Shot": {"gain": 1}}, "none": null})", kFile);
    document.Read([](ContentReader& r) {
        const auto events = r.Map("events", [](ContentReader& e) { return e.RequiredFloat("gain"); });
        ASSERT_EQ(events.size(), 2u);
        // The pairs are sorted by name: "Shot" comes first although the text has "Step" first.
        EXPECT_EQ(events[0], (std::pair<std::string, float>("Shot", 1.0f)));
        EXPECT_EQ(events[1], (std::pair<std::string, float>("Step", 0.5f)));
        // An explicit null reads as an empty map, just as it reads as absent for other fields.
        EXPECT_TRUE(r.Map("none", [](ContentReader& e) { return e.RequiredFloat("gain"); }).empty());
    });
    try {
        ContentDocument::Parse(R"({"events": {"Shot": {"gian": 1}}})", kFile).Read([](ContentReader& r) {
            // The missing "gain" falls back to 1 without complaint, so the misspelt key is caught
            // only as a field nobody read. The map key is part of the reported path.
            r.Map("events", [](ContentReader& e) { return e.Float("gain", 1.0f); });
        });
        ADD_FAILURE();
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "content/weapons/pistol.json: field 'events.Shot.gian': unknown field");
    }
}

TEST(ContentDocument, RejectsTextThatIsNotAJsonObject) {
    // Covers text that breaks off, valid JSON whose top level is an array or a string, empty text,
    // a number too large for a double, and a string holding a raw control character and an invalid
    // UTF-8 byte.
    for (const char* text :
         {"{\"speed\": ", "[1, 2]", "", "\"text\"", "{\"Mass\": 1e400}", "{\"a\": \"\x1b\xff\"}"}) {
        try {
            ContentDocument::Parse(text, kFile);
            ADD_FAILURE() << "parsed " << text;
        } catch (const ContentError& error) {
            // rfind with position 0 can match only at the start, so this checks that the message
            // begins with the file name.
            EXPECT_EQ(std::string(error.what()).rfind("content/weapons/pistol.json: ", 0), 0u)
                << error.what();
            // Parsing fails before any field is read, so there is no path to give.
            EXPECT_TRUE(error.FieldPath().empty());
            EXPECT_EQ(std::string(error.what()).find('\x1b'), std::string::npos);  // shown, not echoed
        }
    }
    // The first argument is the path to open, the second the name for messages. A file that cannot
    // be opened is a ContentError too.
    EXPECT_THROW(ContentDocument::Load("/nonexistent/file.json", "content/file.json"), ContentError);
}

}  // namespace
