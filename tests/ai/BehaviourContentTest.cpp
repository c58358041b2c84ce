/*
 * Loads behaviour and people definitions from JSON and checks both the game's own content and the
 * errors given for broken files. The fixture first loads the real appearances and the asset
 * registry, because behaviours refer to weapon kinds and people files to appearances by name. One
 * test reads the game's folder and follows those names to the loaded objects. The other writes a
 * behaviour and a people file to a temporary folder through LoadError and looks for the file,
 * field and reason in the error text.
 */
#include "engine/TempDirectory.h"

#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"

#include "Engine/Content/AssetRegistry.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ai_test {
namespace {

using ::testing::HasSubstr;

// The constructor loads the game's real content, so a failure there stops each test of this
// fixture before its body runs.
struct BehaviourContentTest : ::testing::Test {
    BehaviourContentTest()
        : appearances(engine::ContentDocument::Load(
                          std::filesystem::path(MM_CONTENT_DIR) / "appearances" / "appearances.json",
                          "appearances.json")
                          .Read(&game::AppearanceCatalog::Read)) {
        // The weapon content is registered before LoadAll reads the folder, so that kinds such as
        // the pistol can be looked up in the registry afterwards.
        game::WeaponContent::Register(registry);
        registry.LoadAll(MM_CONTENT_DIR);
    }

    // A content folder with one behaviour and a people file naming it.
    std::string LoadError(const std::string& behaviour, const std::string& people = kPeople) {
        // Each call gets a folder of its own, so nothing is left over from the row before. The
        // registry and appearances are still the game's, which is why 'bazooka' and 'aliens' are
        // unknown names here.
        TempDirectory dir;
        dir.Write("ai/behaviours/walker.json", behaviour);
        dir.Write("ai/people.json", people);
        try {
            game::BehaviourContent content(dir.Path(), registry, appearances);
        } catch (const engine::ContentError& error) {
            // Returned as a std::string, so the text is copied before the exception and the folder
            // go away. Exceptions of other types are not caught and fail the test.
            return error.what();
        }
        return "no error";
    }

    // The least a people file needs here: it has no Traffic section and still loads. It also names
    // the behaviour 'walker', after the file walker.json.
    static constexpr const char* kPeople =
        R"({"Memory": {}, "Distributions": {"Default": {"Behaviours": [{"Behaviour": "walker"}]}}})";
    // A complete pair of states: the timer in Run fires 'calm' and a transition of Run listens for
    // it. Rows that break the people file use this one, so the behaviour can't be the cause of
    // their error.
    static constexpr const char* kGood = R"({"Initial": "Walk", "States": [
        {"Name": "Walk", "Transitions": [{"Trigger": "flee", "To": "Run"}]},
        {"Name": "Run", "Timer": {"MaxTime": 3, "Trigger": "calm"}, "Transitions": [{"Trigger": "calm", "To": "Walk"}]}]})";

    // Loaded behaviours point at weapon kinds held in here, so it has to live as long as any
    // content built from it.
    engine::AssetRegistry registry;
    game::AppearanceCatalog appearances;
};

TEST_F(BehaviourContentTest, TheGamesBehavioursLoadWithTheirDistributions) {
    const game::BehaviourContent content(MM_CONTENT_DIR, registry, appearances);
    std::vector<std::string> ids;
    for (const auto& behaviour : content.Behaviours()) ids.push_back(behaviour->id);
    // ElementsAre compares the order as well, and the ids come in alphabetical order. Adding,
    // renaming or removing a behaviour in the content folder means changing this list.
    EXPECT_THAT(ids,
                ::testing::ElementsAre("armed_gangster", "calm_pedestrian", "coward", "driver", "fighter",
                                       "fighting_driver", "gangster_driver", "police_officer"));
    EXPECT_NE(content.FindTrigger("flee"), nullptr);
    // The same name gives the same pointer each time, which lets the checks below compare triggers
    // by address.
    EXPECT_EQ(content.FindTrigger("flee"), content.FindTrigger("flee"));
    EXPECT_EQ(content.DistributionFor("Downtown").Behaviours().size(), 4u);
    // Compares addresses: a place with no distribution of its own gets the Default object itself,
    // not an equal copy.
    EXPECT_EQ(&content.DistributionFor("Nowhere"), &content.DistributionFor("Default"));
    EXPECT_GT(content.PeopleInScene(), 0);
    const game::BehaviourDefinition& gangster = *content.FindBehaviour("armed_gangster");
    // Asserted because the next line reads the optional. The states are reached by index, so their
    // order in the JSON file matters to this test.
    ASSERT_TRUE(gangster.states[1].weapon.has_value());
    // The kind is resolved to the registry's own object, not kept as a name.
    EXPECT_EQ(gangster.states[1].weapon->kind, &game::WeaponContent::Get(registry, "pistol"));

    const game::TrafficDefinition& traffic = content.Traffic();
    EXPECT_GT(traffic.carsInScene, 0);
    EXPECT_EQ(traffic.drivers.Behaviours().size(), 2u);
    EXPECT_EQ(traffic.driver.driving.agentType.Name, "Car");
    const game::BehaviourDefinition& driver = *content.FindBehaviour("driver");
    EXPECT_EQ(driver.enteredCar, content.FindTrigger("entered"));
    EXPECT_EQ(driver.exitedCar, content.FindTrigger("exited"));
    ASSERT_EQ(driver.ejected.size(), 1u);
    // The optional is tested before it is read, so a missing autoEnter fails the check instead of
    // being dereferenced.
    EXPECT_TRUE(driver.states[0].car.autoEnter.has_value() &&
                driver.states[0].car.autoEnter->enabledByDefault);
    ASSERT_TRUE(driver.states[1].car.stats.has_value()) << "flees at the wheel";
    EXPECT_FLOAT_EQ(driver.states[1].car.stats->throttle, 1.0f);

    // The officer chases by car when the aggressor is far and gets out close to him.
    const game::BehaviourDefinition& officer = *content.FindBehaviour("police_officer");
    ASSERT_TRUE(officer.states[0].car.chase.has_value());
    // The two distances lie 15 m apart, so a distance such as 15 m meets neither of them.
    EXPECT_EQ(officer.states[0].car.chase->joinWhenFarther, 25.0f);
    EXPECT_EQ(officer.states[0].car.chase->exitWithin, 10.0f);
    EXPECT_EQ(officer.states[0].destinations.at(0).kind, game::DestinationDefinition::Kind::CarOrAggressor);
    EXPECT_EQ(content.DistributionFor("Police").Behaviours().size(), 1u);
}

// Each row has a broken behaviour or a broken people file, and the error must lead its writer to
// the place.
TEST_F(BehaviourContentTest, MistakesNameTheirFileAndField) {
    // Shows first that the sound pair loads, since the rows below reuse kGood or kPeople for the
    // half they don't break.
    EXPECT_EQ(LoadError(kGood), "no error");
    // The parts in expected are looked for one by one and in any order, so the wording between
    // them may change.
    struct Row {
        const char* behaviour;
        const char* people;
        std::vector<const char*> expected;
    };
    // Paths count from zero: the misspelt 'calmm' in the first state is reported at
    // States[0].Timer.Trigger. The rows cover names that lead nowhere, an unknown key ('Sped'), an
    // empty trigger list and values out of range, such as a throttle of 2 or a box size of -1. A
    // file with a Downtown distribution but no Default is refused as well, as Default is what
    // unknown places fall back to.
    const Row rows[] = {
        {R"({"Initial": "Walk", "States": [{"Name": "Walk", "Transitions": [{"Trigger": "flee", "To": "Run"}]}]})",
         kPeople,
         {"ai/behaviours/walker.json", "States", "'Run', which is no state"}},
        {R"({"Initial": "Sit", "States": [{"Name": "Walk"}]})",
         kPeople,
         {"walker.json", "Initial", "no state 'Sit'"}},
        {R"({"Initial": "Walk", "States": [{"Name": "Walk", "Timer": {"MaxTime": 1, "Trigger": "calmm"}}]})",
         kPeople,
         {"walker.json", "States[0].Timer.Trigger", "fires 'calmm', which no transition listens for"}},
        {R"({"Initial": "Walk", "States": [{"Name": "Walk", "Weapon": {"Kind": "bazooka"}}]})",
         kPeople,
         {"walker.json", "States[0].Weapon.Kind", "bazooka"}},
        {R"({"Initial": "Walk", "States": [{"Name": "Walk", "Sped": 2}]})", kPeople, {"walker.json", "Sped"}},
        {R"({"Initial": "Walk", "States": [{"Name": "Walk"}], "Response": {"Kind": "Triggers", "Triggers": []}})",
         kPeople,
         {"walker.json", "Response.Triggers"}},
        {R"({"Initial": "Walk", "States": [{"Name": "Walk"}], "Response": {"Kind": "Branch", "States": ["Fly"],
             "Entries": [{"Node": {"Kind": "Triggers", "Triggers": [{"Trigger": "x", "Probability": 1}]}}]}})",
         kPeople,
         {"walker.json", "Response"}},
        {R"({"Initial": "Walk", "States": [{"Name": "Walk"}], "Ejected": [{"Trigger": "run", "Probability": 1}]})",
         kPeople,
         {"walker.json", "Ejected[0].Trigger", "fires 'run', which no transition listens for"}},
        {R"({"Initial": "Walk", "States": [{"Name": "Walk", "CarStats": {"Throttle": 2}}]})",
         kPeople,
         {"walker.json", "States[0].CarStats.Throttle"}},
        {kGood,
         R"({"Memory": {}, "Distributions": {"Default": {"Behaviours": [{"Behaviour": "walker"}]}},
             "Traffic": {"CarKinds": ["Sedan"], "Drivers": [{"Behaviour": "cabbie"}]}})",
         {"people.json", "Traffic.Drivers[0].Behaviour", "no behaviour 'cabbie'"}},
        {kGood,
         R"({"Memory": {}, "Distributions": {"Default": {"Behaviours": [{"Behaviour": "walker"}]}},
             "Traffic": {"CarKinds": ["Sedan"], "Drivers": [{"Behaviour": "walker"}], "Sensors": {"FrontBox": {"Size": [1, -1, 1]}}}})",
         {"people.json", "Traffic.Sensors.FrontBox.Size"}},
        {kGood,
         R"({"Memory": {}, "Distributions": {"Default": {"Behaviours": [{"Behaviour": "runner"}]}}})",
         {"ai/people.json", "Distributions.Default.Behaviours[0].Behaviour", "no behaviour 'runner'"}},
        {kGood,
         R"({"Memory": {}, "Distributions": {"Downtown": {"Behaviours": [{"Behaviour": "walker"}]}}})",
         {"ai/people.json", "Distributions", "\"Default\""}},
        {kGood,
         R"({"Memory": {}, "Distributions": {"Default": {"Behaviours": [{"Behaviour": "walker", "Appearances": "aliens"}]}}})",
         {"people.json", "Appearances", "aliens"}},
    };
    for (const Row& row : rows) {
        const std::string error = LoadError(row.behaviour, row.people);
        // Adds the row's behaviour JSON to the message of any check that fails below it.
        SCOPED_TRACE(row.behaviour);
        for (const char* part : row.expected) EXPECT_THAT(error, HasSubstr(part));
    }
}

}  // namespace
}  // namespace ai_test
