/*
 * Checks how looks are read from JSON into a catalogue, how identifiers are derived and kept
 * unique, and how a collection draws a random look. The small inputs are texts passed through
 * Parse; one test loads the game's real file with the same reader. Collections refer to the
 * catalogue's own entries by pointer, and the tests compare those pointers. Rejected input is
 * recognised by the full error message, which names the document, the field and the reason.
 */
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Core/Errors.h"
#include "Engine/Util/Paths.h"
#include "Engine/Util/Random.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Characters/Visuals/HumanoidControllers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using game::AppearanceCatalog;
using game::AppearanceConfig;

// The second argument is only a label, and no file of that name is read; it is the text that opens
// the error messages expected below.
AppearanceCatalog Parse(const std::string& text) {
    return engine::ContentDocument::Parse(text, "content/appearances/test.json")
        .Read(&AppearanceCatalog::Read);
}

TEST(AppearanceConfig, ABlankIdComesFromTheNameTrimmedLowerCasedWithAnUnderscorePerSpace) {
    // " A  B " loses its outer spaces and becomes a__b, since the two inner ones each turn into an
    // underscore. The last case shows that tabs and newlines are trimmed as well.
    const std::pair<const char*, const char*> cases[] = {
        {"Old Man", "old_man"}, {" A  B ", "a__b"}, {"Police", "police"}, {"\tGang Boss\n", "gang_boss"}};
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(AppearanceConfig::IdFromName(name), id) << name;
        // An id of spaces counts as no id, just like an empty one.
        EXPECT_EQ(AppearanceConfig(name, "   ", nullptr, game::Sex::Male).ID(), id) << "blank";
        EXPECT_EQ(AppearanceConfig(name, "", nullptr, game::Sex::Male).ID(), id) << "empty";
    }
    EXPECT_EQ(AppearanceConfig("Old Man", "grandpa", nullptr, game::Sex::Male).ID(), "grandpa");
}

TEST(AppearanceCatalog, ReadsLooksAndCollectionsAndKeepsIdentifiersUnique) {
    const AppearanceCatalog catalog = Parse(R"({
        "appearances": [
            {"name": "Old Man", "animator": "pedestrian", "sex": "Male", "body": {"hairStyle": "Bald", "top": "#102030"}},
            {"name": "Jogger", "id": "runner", "animator": "pedestrian", "sex": "Female", "body": {}}
        ],
        "collections": {"park": {"appearances": ["old_man", "runner"]}}
    })");
    const AppearanceConfig* old = catalog.Find("old_man");
    ASSERT_NE(old, nullptr);
    // Compared by address: the role's controller is one shared object, not a copy per look.
    EXPECT_EQ(old->Animator(), &game::HumanoidController(game::HumanoidRole::Pedestrian));
    EXPECT_EQ(old->Body().hairStyle, game::HairStyle::Bald);
    EXPECT_EQ(old->Body().top, engine::Color::FromBytes(0x10, 0x20, 0x30));
    const AppearanceConfig* runner = catalog.Find("runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetSex(), game::Sex::Female);
    EXPECT_EQ(runner->Body().hairStyle, game::HairStyle::Long) << "women default to long hair";
    const game::AppearanceCollection* park = catalog.FindCollection("park");
    ASSERT_NE(park, nullptr);
    // The members keep the order of the JSON list and point at the entries that Find returns.
    EXPECT_EQ(park->Appearances(), (std::vector<const AppearanceConfig*>{old, runner}));

    struct Bad {
        const char* text;
        const char* message;
    };
    // The first two cases differ in the field blamed. An explicit id that clashes is reported at
    // .id; when the id was derived, as " old man " gives old_man, the error is at .name.
    const Bad bad[] = {
        {R"({"appearances": [{"name": "Old Man", "animator": "pedestrian", "sex": "Male", "body": {}},
                              {"name": "Someone", "id": "old_man", "animator": "police", "sex": "Male", "body": {}}]})",
         "content/appearances/test.json: field 'appearances[1].id': duplicate appearance id 'old_man'"},
        {R"({"appearances": [{"name": "Old Man", "animator": "pedestrian", "sex": "Male", "body": {}},
                              {"name": " old man ", "animator": "police", "sex": "Male", "body": {}}]})",
         "content/appearances/test.json: field 'appearances[1].name': duplicate appearance id 'old_man'"},
        {R"({"appearances": [{"name": "X", "animator": "dancer", "sex": "Male", "body": {}}]})",
         "content/appearances/test.json: field 'appearances[0].animator': unknown animator controller "
         "'dancer'"},
        {R"({"appearances": [{"name": "X", "animator": "police", "sex": "Male", "body": {"top": "red"}}]})",
         "content/appearances/test.json: field 'appearances[0].body.top': expected a colour like "
         "\"#a0b0c0\", got \"red\""},
        {R"({"appearances": [{"name": "X", "animator": "police", "sex": "Male", "body": {}}],
             "collections": {"cops": {"appearances": ["y"]}}})",
         "content/appearances/test.json: field 'collections': collection 'cops' names no appearance 'y'"},
        {R"({"appearances": [{"name": "X", "animator": "police", "sex": "Male", "body": {}}],
             "collections": {"cops": {"appearances": []}}})",
         "content/appearances/test.json: field 'collections': collection 'cops' is empty"},
    };
    for (const Bad& test : bad) {
        try {
            Parse(test.text);
            // Reached only when Parse accepts the text; an exception of another type leaves the
            // loop and fails the test.
            ADD_FAILURE() << "accepted: " << test.message;
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(std::string(error.what()), test.message);
        }
    }
}

TEST(AppearanceCatalog, TheGamesOwnLooksLoadAndEveryCollectionHasSome) {
    const AppearanceCatalog catalog =
        engine::ContentDocument::Load(engine::Paths::ContentDir() / "appearances" / "appearances.json",
                                      "content/appearances/appearances.json")
            .Read(&AppearanceCatalog::Read);
    EXPECT_GE(catalog.Appearances().size(), 10u);
    for (const char* name : {"player", "pedestrians", "gangsters", "police"}) {
        const game::AppearanceCollection* collection = catalog.FindCollection(name);
        // Stops the test here, as the next line dereferences the pointer.
        ASSERT_NE(collection, nullptr) << name;
        EXPECT_FALSE(collection->Appearances().empty());
    }
}

TEST(AppearanceCollection, RandomAppearanceDrawsEveryMemberAndRefusesAnEmptyCollection) {
    const AppearanceConfig a("A", "", nullptr, game::Sex::Male), b("B", "", nullptr, game::Sex::Female),
        c("C", "", nullptr, game::Sex::Male);
    const game::AppearanceCollection collection("crowd", {&a, &b, &c});
    // A fixed seed makes the counts repeat from run to run.
    engine::Random::InitState(11);
    std::map<const AppearanceConfig*, int> drawn;
    for (int i = 0; i < 3000; ++i) ++drawn[&collection.RandomAppearance()];
    ASSERT_EQ(drawn.size(), 3u);
    // An even draw gives 3000 / 3 = 1000 each with a standard deviation near 26, so 120 leaves
    // more than four deviations of room.
    for (const auto& [config, count] : drawn) EXPECT_NEAR(count, 1000, 120) << config->ID();

    const game::AppearanceCollection empty("nobody", {});
    try {
        empty.RandomAppearance();
        ADD_FAILURE() << "drew from an empty collection";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Appearance collection 'nobody' has no appearances.");
    }
}

}  // namespace
