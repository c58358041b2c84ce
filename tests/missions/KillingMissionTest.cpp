/*
 * Plays killing missions through to their result and checks which damage counts, what is paid,
 * which markers show and who is taken from or returned to the character pools. Most tests start a
 * mission by name, hit or kill its targets, run some frames and then read the starter's last
 * result. Progress and the status line already reflect a kill before the next frame, while the
 * tests look for the result after frames have run. The final test instead builds a mission by hand
 * and calls its Run directly.
 */
#include "missions/MissionFixture.h"

#include <set>

namespace {

using mission_test::Result;
using mission_test::StateName;

class KillingMission : public mission_test::MissionFixture {};

TEST_F(KillingMission, EachKindOfKillingAcceptsOnlyItsDamage) {
    // One hit per row, on the first target. A lethal row deals 10000 damage and the others deal 1,
    // so a row can tell a wrong weapon from a mere wound: one point from a rifle fails
    // "pistol_lesson", while in "street_sweep" the same hit leaves the mission running with no
    // progress.
    struct Case {
        const char* mission;
        game::DamageType damage;
        const char* weapon;
        bool lethal;
        Result result;
        int progress;
    };
    const Case cases[] = {
        {"street_sweep", game::DamageType::Gun, "rifle", false, Result::Running, 0},
        {"street_sweep", game::DamageType::Explosion, "rocket_launcher", true, Result::Running, 1},
        {"street_sweep", game::DamageType::Car, nullptr, true, Result::Running, 1},
        {"pistol_lesson", game::DamageType::Gun, "pistol", true, Result::Running, 1},
        {"pistol_lesson", game::DamageType::Gun, "rifle", false, Result::Failed, 0},
        {"pistol_lesson", game::DamageType::Melee, "fists", false, Result::Failed, 0},
        {"pistol_lesson", game::DamageType::Car, nullptr, true, Result::Failed, 0},
        {"hit_and_run", game::DamageType::Car, nullptr, true, Result::Running, 1},
        {"hit_and_run", game::DamageType::Gun, "pistol", false, Result::Failed, 0},
        {"hit_and_run", game::DamageType::Explosion, "rocket_launcher", true, Result::Failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.mission << " " << static_cast<int>(c.damage) << " "
                     << (c.weapon ? c.weapon : "no weapon") << (c.lethal ? " lethal" : ""));
        game::KillingBase& mission = Start(c.mission);
        ASSERT_TRUE(mission.IsStarted());
        Hit(mission.Targets().front(), c.damage, c.weapon ? Weapon(c.weapon) : nullptr,
            c.lethal ? 10000.0f : 1.0f);
        Frames(1);
        EXPECT_EQ(Starter().LastResult(), c.result);
        EXPECT_EQ(mission.ProgressCount(), c.progress);
        // Ends the rows that are still running, so the next Start does not meet an active mission.
        // Rows that have already failed get the call too, so it must also be harmless on a mission
        // that is over.
        mission.ForceFail();
        EXPECT_FALSE(mission.IsStarted());
    }
}

TEST_F(KillingMission, KillingEveryTargetPaysTheRewardOnceAndGivesThemBack) {
    auto& score = *world.FindObjectOfType<game::SessionScoreCounter>();
    auto& money = *world.FindObjectOfType<game::SessionMoneyCounter>();
    // The rewards are checked as differences, so the test does not depend on what the counters
    // held at the start.
    const std::int64_t scoreBefore = score.CurrentScore();
    const std::int64_t moneyBefore = money.CurrentMoney();
    game::KillingBase& mission = Start("street_sweep");
    ASSERT_EQ(mission.ProgressRequired(), 3);
    EXPECT_EQ(VisibleMarkers(mission), 3);
    EXPECT_EQ(OutCount(GangsterPool()), 3u);
    for (const game::KillingTarget& target : mission.Targets()) Kill(target);
    EXPECT_EQ(mission.StatusLine(), "- Kill the gangsters 3/3 gangsters");
    EXPECT_EQ(VisibleMarkers(mission), 0) << "the dead lose their markers";
    Frames(1);
    EXPECT_EQ(Starter().LastResult(), Result::Passed);
    EXPECT_EQ(score.CurrentScore() - scoreBefore, 1000);
    EXPECT_EQ(money.CurrentMoney() - moneyBefore, 500);
    // The list is emptied on success, so references to its targets must not be kept past the frame
    // that passes the mission.
    EXPECT_TRUE(mission.Targets().empty());
    EXPECT_EQ(OutCount(GangsterPool()), 0u);
    Frames(5);
    EXPECT_EQ(money.CurrentMoney() - moneyBefore, 500) << "paid once";
}

TEST_F(KillingMission, AGuardedMissionMarksOnlyTheHighValueTargetWhoFleesAndWhoseDeathWins) {
    game::KillingBase& mission = Start("the_boss");
    const game::KillingTarget* boss = mission.HighValue();
    ASSERT_NE(boss, nullptr);
    // One visible marker in total, and the next check shows that it is the boss's, so the guards
    // have none.
    EXPECT_EQ(VisibleMarkers(mission), 1);
    EXPECT_TRUE(boss->TargetMarkerIsVisible());
    // The machine the frames drive is the one his new behaviour runs.
    const auto* chooser =
        boss->GetCharacter().GetGameObject().GetComponentInChildren<game::ChooseBehaviour>();
    ASSERT_EQ(boss->fsa, chooser->ActiveFsa());
    // Two units away from him, close enough to make him flee within two frames.
    PutPlayerAt(boss->GetCharacter().GetTransform().Position() + glm::vec3(2, 0, 0));
    Frames(2);
    EXPECT_EQ(StateName(boss->fsa->CurrentState()), "Flee");
    Kill(*boss);
    Frames(1);
    EXPECT_EQ(Starter().LastResult(), Result::Passed) << "the guards live, the boss does not";
}

TEST_F(KillingMission, AFailureLeavesTheTargetsAndARestartTakesBackOnlyWhatTheMissionStillHolds) {
    game::KillingBase& mission = Start("street_sweep");
    std::vector<game::spawning::SpawnedHandle<game::Character>> first;
    // Copies of the handles, because the restart replaces the mission's targets and the old people
    // have to be followed beyond that.
    for (const game::KillingTarget& target : mission.Targets()) first.push_back(target.spawn);
    mission.ForceFail();
    EXPECT_EQ(VisibleMarkers(mission), 0);
    EXPECT_EQ(OutCount(GangsterPool()), 3u) << "left standing after a failure";
    // The city takes one of them back and hands him to someone else meanwhile.
    game::Character* taken = first[0].Get();
    game::MissionPeople::GiveBack(first[0]);
    game::MissionPeople::GiveBack(first[0]);  // twice: still queued once
    std::vector<game::spawning::SpawnedHandle<game::Character>> others;
    // Draws from the pool until the same person comes out again, keeping everyone drawn on the
    // way. The capacity check ends the loop if he does not turn up.
    while (others.empty() || others.back().Get() != taken) {
        ASSERT_LT(others.size(), GangsterPool().CurrentCapacity()) << "the given-back person never came out";
        others.emplace_back(&GangsterPool().Get(start, {1, 0, 0, 0}));
    }

    // Of the three old targets, one now belongs to others and two are still the mission's. The
    // restart has to return just those two and take three new people, which leaves others.size() +
    // 3 out of the pool.
    Start("street_sweep");
    std::set<game::Character*> distinct;
    for (const auto& other : others) {
        ASSERT_NE(other.Get(), nullptr) << "the restart must not take back someone else's person";
        EXPECT_TRUE(other.Get()->GetGameObject().ActiveSelf());
        distinct.insert(other.Get());
    }
    for (const game::KillingTarget& target : mission.Targets()) distinct.insert(&target.GetCharacter());
    // A set drops repeats, so its size equals the sum only if nobody is both in others and among
    // the new targets.
    EXPECT_EQ(distinct.size(), others.size() + 3) << "no person handed out twice";
    EXPECT_EQ(OutCount(GangsterPool()), others.size() + 3);
}

TEST_F(KillingMission, WhileThePlayerIsDeadKillsCountButTheMissionWaitsForHim) {
    game::KillingBase& mission = Start("street_sweep");
    scene.player->Hit(game::DangerArgs(10000.0f, game::DamageType::Gun, glm::vec3(0, 0, 1)));
    ASSERT_FALSE(scene.player->IsAlive());
    for (const game::KillingTarget& target : mission.Targets()) Kill(target);
    // Few enough frames that the player is still dead: all three kills are counted, yet the result
    // is held back until he is alive again.
    Frames(30);
    EXPECT_EQ(mission.ProgressCount(), 3);
    EXPECT_EQ(Starter().LastResult(), Result::Running);
    Frames(240);  // the restart after death brings him back
    ASSERT_TRUE(scene.player->IsAlive());
    EXPECT_EQ(Starter().LastResult(), Result::Passed);
}

TEST_F(KillingMission, KillingTheLeadersIsEnoughOnceThePlayerGotAway) {
    game::KillingBase& mission = Start("cut_the_head");
    EXPECT_EQ(VisibleMarkers(mission), 2) << "only the leaders are marked";
    const glm::vec3 point = mission.Position();
    // Standing at the mission point keeps him near the surviving gangsters, so killing the leaders
    // alone cannot pass the mission yet.
    PutPlayerAt(point);
    for (const game::KillingTarget& target : mission.Targets())
        if (target.isLeader) Kill(target);
    Frames(5);
    EXPECT_EQ(Starter().LastResult(), Result::Running) << "the others are near";
    // Two leaders of four gangsters are dead. The goal has moved on to the escape, but the count
    // still covers the whole gang.
    EXPECT_EQ(mission.StatusLine(), "- Get away from the gang 2/4 gangsters");
    PutPlayerAt(point + glm::vec3(0, 0, 45));
    Frames(2);
    EXPECT_EQ(Starter().LastResult(), Result::Passed);
}

TEST_F(KillingMission, ExtraEnemiesVanishOnSuccessAndStayOnFailure) {
    game::spawning::CharacterPool& pedestrians = PedestrianPool();
    game::KillingBase& failed = Start("backup_arrives");
    EXPECT_EQ(OutCount(pedestrians), 2u);
    failed.ForceFail();
    EXPECT_EQ(OutCount(pedestrians), 2u) << "left to the city after a failure";

    game::KillingBase& passed = Start("backup_arrives");
    // Two, not four: the pair left behind by the failure went back to the pool before the new pair
    // came out.
    EXPECT_EQ(OutCount(pedestrians), 2u) << "the restart took the old ones back";
    for (const game::KillingTarget& target : passed.Targets()) Kill(target);
    Frames(1);
    EXPECT_EQ(Starter().LastResult(), Result::Passed) << "no police in this scene";
    EXPECT_EQ(OutCount(pedestrians), 0u);
}

// A police spawner's answer the test sets.
class PoliceOnDuty final : public game::IPoliceWatch {
public:
    bool alive = true;
    bool AnyPoliceAlive() const override { return alive; }
};

TEST_F(KillingMission, EscapingThePoliceAdvancesTheGoalOnceAndSucceedsOnTheFirstFrameWithoutThem) {
    const game::MissionDefinition& definition = *content.missions->Find("backup_arrives");
    // A copy, because the definition is const and the test needs its own goals. The third goal is
    // there to catch a mission that advances again on later frames.
    game::MissionSettings settings = definition.settings;
    settings.statusMissionGoals = {"Kill the dealers", "Lose the police", "Never shown"};
    // Declared before the mission, which is given its address, so it is destroyed after the
    // mission.
    PoliceOnDuty police;
    game::KillingBase mission(settings, content.missions->Rewards(),
                              *world.FindObjectOfType<game::SessionMissionScene>(), definition.killing,
                              {{start + glm::vec3(30, 0, 0), {1, 0, 0, 0}, false},
                               {start + glm::vec3(32, 0, 0), {1, 0, 0, 0}, false}},
                              {.gangsters = &GangsterPool(),
                               .pedestrians = &PedestrianPool(),
                               .player = scene.player,
                               .police = &police});
    // Records each end in order, so comparing with a single true proves both that the mission
    // succeeded and that it ended once.
    struct Handler final : game::IMissionProgressHandler {
        std::vector<bool> ends;
        void EndMission(bool success) override { ends.push_back(success); }
    } handler;
    mission.StartMission(&handler);
    for (const game::KillingTarget& target : mission.Targets()) Kill(target);
    // With the targets dead and police alive, twenty runs give a repeated advance time to show:
    // the status must stay on the second goal and no end may be reported.
    for (int frame = 0; frame < 20; ++frame) mission.Run(kFrame);
    EXPECT_EQ(mission.StatusLine(), "- Lose the police 2/2 dealers");
    EXPECT_TRUE(handler.ends.empty());
    police.alive = false;
    mission.Run(kFrame);
    EXPECT_EQ(handler.ends, std::vector<bool>{true});
}

}  // namespace
