#include "MissionLog.h"

#include "Scripts/Missions/Hardness.h"
#include "Scripts/Missions/MissionRewardConfig.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Lines = std::vector<std::string>;

class MissionCore : public testing::Test {
protected:
    // One goal text is the least a mission accepts; without it Make would throw in every test.
    MissionCore() { settings.statusMissionGoals = {"Kill them"}; }

    // Replaces any earlier mission with a fresh, idle one. The mission takes its settings by
    // value, so a test has to change them before this call. The extensions are added as first,
    // then second, and the log shows them in that order.
    LoggingMission& Make() {
        mission.emplace(settings, rewards, scene, log);
        mission->AddExtension(first);
        mission->AddExtension(second);
        return *mission;
    }

    // Starts the mission and forgets what the start logged.
    LoggingMission& Started() {
        Make().StartMission(&handler);
        log.lines.clear();
        return *mission;
    }

    // Declared first because the members below keep a reference to it; being destroyed last, it
    // outlives them.
    MissionLog log;
    LoggingScene scene{log};
    LoggingHandler handler{log};
    LoggingExtension first{log, "first"};
    LoggingExtension second{log, "second"};
    // The two rows differ so that a payout shows which one was used. A success with untouched
    // settings logs 300 and 200, the Easy row.
    game::MissionRewardConfig rewards{{{game::Hardness::Easy, 300, 200}, {game::Hardness::Normal, 50, 60}}};
    game::MissionSettings settings;
    // Optional because it can only be built once a test has finished with the settings, and may be
    // built again in the same test.
    std::optional<LoggingMission> mission;
};

TEST_F(MissionCore, StartCleansUpThenShowsTheStatusThenInitialises) {
    Make().StartMission(&handler);
    EXPECT_EQ(log.lines,
              (Lines{"CleanUp(Start)", "first.CleanUp(Start)", "second.CleanUp(Start)",
                     "CompletenessChange - Kill them", "OnInit", "first.OnInit", "second.OnInit"}));
    EXPECT_TRUE(mission->IsStarted());

    log.lines.clear();
    // The log was emptied just before, so any line found now would come from this second call.
    mission->StartMission(&handler);
    EXPECT_TRUE(log.lines.empty()) << "a running mission ignores a second start";
}

TEST_F(MissionCore, StartWithoutAHandlerIsRefused) {
    try {
        Make().StartMission(nullptr);
        FAIL() << "no error";
    } catch (const engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "progressHandler");
    }
    EXPECT_FALSE(mission->IsStarted());
    // The refusal comes before the cleaning that opens a normal start, so a refused start leaves
    // no trace.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MissionCore, AKindThatNeedsNoCleaningSkipsItsOwnButNotTheExtensions) {
    // Set between building and starting, since the start already asks whether to clean. Started is
    // not used because the lines of the start matter here.
    Make().cleanUpOn = false;
    mission->StartMission(&handler);
    mission->Fail();
    EXPECT_EQ(log.lines,
              (Lines{"first.CleanUp(Start)", "second.CleanUp(Start)", "CompletenessChange - Kill them",
                     "OnInit", "first.OnInit", "second.OnInit", "EndMission(false)", "MissionFail",
                     "first.OnFail", "second.OnFail", "first.CleanUp(Finish)", "second.CleanUp(Finish)"}));
}

// The handler hears of the end before any money moves, and the cleaning comes last, so listeners
// and extensions are told before anything is cleaned up.
TEST_F(MissionCore, SuccessTellsTheHandlerThenPaysScoreThenMoneyThenTellsListenersAndExtensions) {
    Started().Succeed();
    EXPECT_EQ(log.lines, (Lines{"EndMission(true)", "AddScore 300", "Earn 200", "MissionPass",
                                "first.OnSuccess", "second.OnSuccess", "CleanUp(Finish)",
                                "first.CleanUp(Finish)", "second.CleanUp(Finish)"}));
    EXPECT_FALSE(mission->IsStarted());
}

TEST_F(MissionCore, FailurePaysNothingAndASecondEndDoesNothing) {
    Started().Fail();
    EXPECT_EQ(log.lines, (Lines{"EndMission(false)", "MissionFail", "first.OnFail", "second.OnFail",
                                "CleanUp(Finish)", "first.CleanUp(Finish)", "second.CleanUp(Finish)"}));
    log.lines.clear();
    // The mission has already ended, so neither kind of end nor a frame may log anything, and the
    // handler is not told twice.
    mission->Succeed();
    mission->ForceFail();
    mission->Run(1.0f);
    EXPECT_TRUE(log.lines.empty()) << "ended missions ignore ends and frames";

    // Make swaps in a new mission that was never started, which is a different case from the ended
    // one above.
    Make().Succeed();
    EXPECT_TRUE(log.lines.empty()) << "a mission never started cannot end";
}

// Frozen counters drop only the AddScore and Earn lines; the handler, the listeners, the
// extensions and the cleaning still get their turn, and one warning states the sums that were not
// paid.
TEST_F(MissionCore, ASuccessWhileTheCountersAreFrozenStillRunsTheWholeEnd) {
    std::vector<std::string> warnings;
    engine::log::SetListener([&](engine::log::Level level, std::string_view, std::string_view message) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(message);
    });
    scene.frozen = true;
    Started().Succeed();
    // The listener holds a reference to the local list of warnings, so it has to be removed before
    // this test returns.
    engine::log::SetListener({});
    EXPECT_EQ(log.lines, (Lines{"EndMission(true)", "MissionPass", "first.OnSuccess", "second.OnSuccess",
                                "CleanUp(Finish)", "first.CleanUp(Finish)", "second.CleanUp(Finish)"}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("300 score and 200 money"), std::string::npos) << warnings[0];
}

// The second frame runs with a dead player: the hooks are still called, but with isPaused set.
TEST_F(MissionCore, EachFrameRunsTheKindThenTheExtensionsWithThePlayersLife) {
    Started().Run(0.1f);
    scene.playerAlive = false;
    mission->Run(0.1f);
    EXPECT_EQ(log.lines, (Lines{"OnRunning", "first.OnRunning", "second.OnRunning", "OnRunning(paused)",
                                "first.OnRunning(paused)", "second.OnRunning(paused)"}));
}

TEST_F(MissionCore, AnEndInsideTheKindsStepStopsTheRestOfThatFrame) {
    settings.timeLimit = true;
    settings.minutesToFinish = 1.0f;
    // Makes the kind call OnSuccess from inside its own OnRunning. The whole end then happens
    // within Run, and the log shows no OnRunning of an extension after it.
    Started().succeedWhileRunning = true;
    mission->Run(0.1f);
    EXPECT_EQ(log.lines, (Lines{"OnRunning", "EndMission(true)", "AddScore 300", "Earn 200", "MissionPass",
                                "first.OnSuccess", "second.OnSuccess", "CleanUp(Finish)",
                                "first.CleanUp(Finish)", "second.CleanUp(Finish)"}))
        << "no extension acts after the end, and the timer cannot fail it again";
}

// The limit of 1.5 minutes is 90 seconds. Ninety frames of 1 second leave exactly 0, which still
// counts as running; the next half second takes the time below zero and fails the mission. Whole
// seconds are exact in floating point, so the comparison with 0 holds.
TEST_F(MissionCore, TheTimeLimitFailsOnlyOnceTheTimeLeftIsBelowZeroAndRunsWhileThePlayerIsDead) {
    settings.timeLimit = true;
    settings.minutesToFinish = 1.5f;
    Make();
    EXPECT_EQ(mission->RemainingTime(), 0.0f) << "idle";
    mission->StartMission(&handler);
    EXPECT_FLOAT_EQ(mission->RemainingTime(), 90.0f);
    scene.playerAlive = false;
    for (int second = 0; second < 90; ++second) mission->Run(1.0f);
    EXPECT_TRUE(mission->IsStarted()) << "exactly 0 left is not yet over";
    EXPECT_EQ(mission->RemainingTime(), 0.0f);
    mission->Run(0.5f);
    EXPECT_FALSE(mission->IsStarted());
    EXPECT_EQ(mission->RemainingTime(), 0.0f) << "after the end";
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "EndMission(false)"), log.lines.end());
}

TEST_F(MissionCore, WithoutATimeLimitNothingRunsOut) {
    // This is 0.6 seconds, far less than the 100 seconds run below, but it has no effect because
    // timeLimit stays off.
    settings.minutesToFinish = 0.01f;
    Started();
    for (int frame = 0; frame < 100; ++frame) mission->Run(1.0f);
    EXPECT_TRUE(mission->IsStarted());
    EXPECT_EQ(mission->RemainingTime(), 0.0f);
}

TEST_F(MissionCore, TheStatusLineShowsTheGoalAndTheCountWhenThereIsANoun) {
    struct Case {
        std::vector<std::string> goals;
        std::string noun;
        int goalsCompleted;
        int count;
        int required;
        std::string line;
    };
    // The completed goals pick the text, stopping at the last one: with two goals, 1 completed
    // shows "Escape", and so does 3. The count appears only with a noun, so 2 of 5 without one
    // leaves just "- Kill them".
    const Case cases[] = {
        {{"Kill them"}, "targets", 0, 2, 5, "- Kill them 2/5 targets"},
        {{"Kill them"}, "", 0, 2, 5, "- Kill them"},
        {{"Kill them", "Escape"}, "targets", 1, 5, 5, "- Escape 5/5 targets"},
        {{"Kill them", "Escape"}, "", 3, 0, 0, "- Escape"},
        {{"Only"}, "guards", 2, 0, 3, "- Only 0/3 guards"},
    };
    for (const Case& c : cases) {
        settings.statusMissionGoals = c.goals;
        settings.statusTarget = c.noun;
        // A new mission for each row, so that completed goals and counts do not carry over from
        // the row before.
        Started().required = c.required;
        for (int i = 0; i < c.goalsCompleted; ++i) mission->NextGoal();
        mission->Progress(c.count);
        EXPECT_EQ(mission->StatusLine(), c.line);
        EXPECT_EQ(log.lines.back(), "CompletenessChange " + c.line);
    }
}

TEST_F(MissionCore, AMissionWithoutGoalTextsIsRefused) {
    settings.statusMissionGoals.clear();
    try {
        Make();
        FAIL() << "no error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "statusMissionGoals");
    }
}

TEST_F(MissionCore, ThePointsOnTheMapComeFromTheExtensionsInOrder) {
    std::vector<glm::vec3> points;
    // Each extension appends the same point to the caller's list, so two copies mean that both
    // were asked and neither cleared the list. The mission need not be started for this.
    Make().GetDisplayedTargetPoints(points);
    EXPECT_EQ(points, (std::vector<glm::vec3>{{1, 2, 3}, {1, 2, 3}}));
}

TEST(MissionRewardConfig, TheFirstRecordOfTheHardnessPaysAndNoneMeansZero) {
    const game::MissionRewardConfig defaults;
    for (game::Hardness hardness :
         {game::Hardness::Easy, game::Hardness::Normal, game::Hardness::Difficult}) {
        EXPECT_EQ(defaults.GetScoreForMission(hardness), 1000);
        EXPECT_EQ(defaults.GetMoneyForMission(hardness), 1000);
    }
    // Normal appears twice and the first row wins, giving 10 and 20. Difficult has no row and pays
    // 0 instead of raising an error.
    const game::MissionRewardConfig twice{
        {{game::Hardness::Normal, 10, 20}, {game::Hardness::Normal, 30, 40}, {game::Hardness::Easy, 1, 2}}};
    EXPECT_EQ(twice.GetScoreForMission(game::Hardness::Normal), 10);
    EXPECT_EQ(twice.GetMoneyForMission(game::Hardness::Normal), 20);
    EXPECT_EQ(twice.GetScoreForMission(game::Hardness::Difficult), 0);
    EXPECT_EQ(twice.GetMoneyForMission(game::Hardness::Difficult), 0);
    EXPECT_THROW(game::MissionRewardConfig({{game::Hardness::Easy, 10, -1}}),
                 engine::ArgumentOutOfRangeException);
}

TEST(HardnessExt, NamesAndColoursEachHardnessAndRefusesOthers) {
    EXPECT_EQ(game::HardnessExt::GetText(game::Hardness::Easy), "Easy");
    EXPECT_EQ(game::HardnessExt::GetText(game::Hardness::Normal), "Normal");
    EXPECT_EQ(game::HardnessExt::GetText(game::Hardness::Difficult), "Difficult");
    EXPECT_EQ(game::HardnessExt::GetColor(game::Hardness::Easy), (std::array<float, 4>{0, 0, 1, 1}));
    EXPECT_EQ(game::HardnessExt::GetColor(game::Hardness::Normal),
              (std::array<float, 4>{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(game::HardnessExt::GetColor(game::Hardness::Difficult), (std::array<float, 4>{1, 0, 0, 1}));
    // A value outside the three named ones, to reach the branch that refuses.
    const auto unknown = static_cast<game::Hardness>(7);
    // The plus turns each lambda into a plain function pointer; without it the two would have
    // different types and could not share one list.
    for (auto call : {+[](game::Hardness h) { (void)game::HardnessExt::GetText(h); },
                      +[](game::Hardness h) { (void)game::HardnessExt::GetColor(h); }}) {
        try {
            call(unknown);
            FAIL() << "no error";
        } catch (const engine::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "hardness");
            EXPECT_EQ(error.ActualValue(), "7");
        }
    }
}

}  // namespace
