#include "AiFixture.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Spawning/Pools/CharacterPool.h"
#include "Plugins/App/Spawning/SpawnTrigger.h"
#include "Plugins/App/Spawning/Spawnables/SpawnableCharacter.h"

#include <limits>
#include <vector>

namespace ai_test {
namespace {

using game::spawning::CharacterPool;
using game::spawning::SpawnPoint;

// Spawns one person per point and counts the spawns per point.
class CountingSpawnTrigger final : public game::spawning::SpawnTrigger<game::Character, CharacterPool> {
public:
    CountingSpawnTrigger(const Settings& settings, CharacterPool* pool)
        : SpawnTrigger(settings), _ownPool(pool) {}

    std::vector<int> spawns;

protected:
    void SpawnAtSpawnPoint(int index) override {
        spawns.resize(SpawnPoints().size());
        ++spawns[static_cast<std::size_t>(index)];
        const SpawnPoint& point = *SpawnPoints()[static_cast<std::size_t>(index)];
        Pool().Get(point.Position(), point.Rotation());
    }
    CharacterPool& FindPool() override { return *_ownPool; }
    SpawnPoint::PointType PointType() const override { return SpawnPoint::PointType::Person; }

private:
    CharacterPool* _ownPool;
};

// Refuses the points it is told to.
class RefusingSpawnCondition final : public engine::Component, public game::spawning::ISpawnCondition {
public:
    bool refuse = false;
    bool AppliesTo(SpawnPoint::PointType) const override { return true; }
    bool CanSpawnAt(const SpawnPoint&) const override { return !refuse; }
};

// A player at the origin, a trigger with one person point 50 m along x (and a vehicle point it
// ignores), the default 100 m spawn distance and 30 s delay; frames of a quarter second.
struct SpawnTriggerTest : AiTest {
    SpawnTriggerTest() {
        world.Templates().Register("Trigger Person", [](engine::World& w) -> engine::GameObject& {
            engine::GameObject& person = w.CreateGameObject("Trigger Person");
            person.AddComponent<game::Character>();
            person.AddComponent<game::spawning::SpawnableCharacter>();
            return person;
        });
        player = &world.CreateGameObject("Player");
        player->AddComponent<game::Character>();
        player->AddComponent<game::Player>();
        engine::GameObject& poolObject = world.CreateGameObject("Pool");
        pool = &poolObject.AddComponent<CharacterPool>(
            CharacterPool::Settings{.templates = {"Trigger Person"}, .initialCapacity = 4});
        trigger = world
                      .Instantiate([&](engine::World& w) -> engine::GameObject& {
                          engine::GameObject& object = w.CreateGameObject("Trigger");
                          auto& made = object.AddComponent<CountingSpawnTrigger>(
                              CountingSpawnTrigger::Settings{.pointConfig = &config, .delay = 30.0f}, pool);
                          condition = &w.CreateGameObject("Condition", &object.GetTransform())
                                           .AddComponent<RefusingSpawnCondition>();
                          for (auto type : {SpawnPoint::PointType::Vehicle, SpawnPoint::PointType::Person}) {
                              engine::GameObject& point = w.CreateGameObject("Point", &object.GetTransform());
                              point.GetTransform().SetPosition({50.0f, 3.0f, 0.0f});
                              point.AddComponent<SpawnPoint>(type);
                          }
                          return made.GetGameObject();
                      })
                      .GetComponent<CountingSpawnTrigger>();
        trigger->spawns.assign(1, 0);
    }

    static constexpr float kFrame = 0.25f;

    void MoveTo(float x) {
        player->GetTransform().SetPosition({x, 0.0f, 0.0f});
        world.RunFrame(kFrame);
    }
    void Wait(float seconds) {
        for (float waited = 0.0f; waited < seconds; waited += kFrame) world.RunFrame(kFrame);
    }
    int Spawns() const { return trigger->spawns.at(0); }

    game::spawning::SpawnPointConfig config;
    engine::GameObject* player = nullptr;
    CharacterPool* pool = nullptr;
    CountingSpawnTrigger* trigger = nullptr;
    RefusingSpawnCondition* condition = nullptr;
};

TEST_F(SpawnTriggerTest, FillsAPointWhenThePlayerComesWithinReachAndOnlyThen) {
    // Off the mesh, the point sits at height 0.
    ASSERT_EQ(trigger->SpawnPoints().size(), 1u);
    EXPECT_EQ(trigger->SpawnPoints()[0]->Position(), glm::vec3(50.0f, 0.0f, 0.0f));
    MoveTo(-60.0f);  // 110 m away: outside
    EXPECT_EQ(Spawns(), 0);
    EXPECT_FALSE(trigger->IsPlayerInside(0));
    MoveTo(-50.0f);  // 100 m: the edge counts as inside
    EXPECT_EQ(Spawns(), 1);
    EXPECT_TRUE(trigger->IsPlayerInside(0));
    EXPECT_EQ(pool->AvailableCount(), 3u);
    for (float x = -40.0f; x <= 0.0f; x += 10.0f) MoveTo(x);  // staying inside fills it once
    EXPECT_EQ(Spawns(), 1);
}

TEST_F(SpawnTriggerTest, APlayerStandingStillNeverSpawnsEvenOnceTheDelayIsOver) {
    MoveTo(0.0f);
    ASSERT_EQ(Spawns(), 1);
    MoveTo(-60.0f);
    // Back inside 40 s later: filled again.
    Wait(40.0f);
    MoveTo(0.0f);
    EXPECT_EQ(Spawns(), 2);
    // Just outside, then 0.7 m on into reach, under the motion threshold: the point is within
    // reach and its delay long over, but nothing is looked at while he stands there.
    MoveTo(-50.6f);
    EXPECT_FALSE(trigger->IsPlayerInside(0));
    Wait(40.0f);
    MoveTo(-49.9f);
    Wait(60.0f);
    EXPECT_EQ(Spawns(), 2);
    MoveTo(-49.5f);  // 1.1 m from where he was last looked at
    EXPECT_EQ(Spawns(), 3);
}

struct SpawnTriggerReturn {
    const char* name;
    bool refusedOnEntry;
    float secondsAway;
    int spawnsBeforeLeaving;
    int spawnsAfterReturn;
};

struct SpawnTriggerReturnTest : SpawnTriggerTest, testing::WithParamInterface<SpawnTriggerReturn> {};

// Entry, a walk about inside, away for a while, back and a walk about inside again: a point is
// only ever filled at the moment of entry.
TEST_P(SpawnTriggerReturnTest, APointIsFilledOnlyOnEntryAndOnlyOnceItsDelayIsOver) {
    const SpawnTriggerReturn& row = GetParam();
    condition->refuse = row.refusedOnEntry;
    MoveTo(0.0f);
    condition->refuse = false;
    for (float x = 1.0f; x <= 40.0f; x += 1.5f) MoveTo(x);
    EXPECT_EQ(Spawns(), row.spawnsBeforeLeaving);
    MoveTo(-60.0f);
    Wait(row.secondsAway);
    MoveTo(0.0f);
    for (float x = 1.0f; x <= 40.0f; x += 1.5f) MoveTo(x);
    EXPECT_EQ(Spawns(), row.spawnsAfterReturn);
}

// The two walks take 27 frames, so a point is entered again about 7 s plus the time away after its
// spawn.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnTriggerReturnTest,
                         testing::Values(SpawnTriggerReturn{"BackAfterTheDelay", false, 25.0f, 1, 2},
                                         SpawnTriggerReturn{"BackWithinTheDelay", false, 13.0f, 1, 1},
                                         SpawnTriggerReturn{"RefusedOnEntry", true, 0.0f, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ai_test
