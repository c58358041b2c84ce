/*
 * Checks how the game modes drive the session timer, the pause and the score and money counters,
 * in timed and in free play. Tests prepare records and player components, start a mode with Build,
 * step the world with Frames and then read the counters. Death freezes the counters until the
 * player is back, while a countdown that has run out keeps them frozen.
 */
#include "ScoresFixture.h"

#include "Plugins/App/Characters/Revive/Revival.h"

namespace {

using game::TargetType;

// The friend is a free function that reaches the fixture's members through a GameModes reference.
// Friendship is not inherited, so naming this class covers the separate class TEST_F derives for
// each test.
class GameModes : public ScoresFixture {
    friend void DieAndComeBack(GameModes&, const game::GameMode&);
};

TEST_F(GameModes, TheGameSceneRefusesToStartWithoutAMode) {
    engine::GameObject& modeObject = world.CreateGameObject("Mode");
    // The timer is put on first, so that the refusal below is about the mode.
    modeObject.AddComponent<game::GameTimer>();
    try {
        modeObject.AddComponent<game::RuntimeGameMode>();
        ADD_FAILURE() << "created without a mode";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Game mode not set.");
    }
}

TEST_F(GameModes, ATimedSessionRunsItsTimeOfPlayWhichStandsStillWhileThePlayerIsDead) {
    game::TimerGameMode sevenMinutes;  // the default 420 s
    Build(sevenMinutes);
    int ended = 0;
    timer->Ended().Subscribe([&](auto&) { ++ended; });
    float remaining = 0.0f;
    ASSERT_TRUE(timer->TryGetRemainingTime(remaining));
    EXPECT_EQ(remaining, 420.0f);

    constexpr float kQuarter = 0.25f;
    // 1600 frames of 0.25 s play 400 s. The 80 frames spent dead do not count, and the 79 after
    // the revival add 19.75 s, leaving 0.25 s of the 420. One more frame ends it, at 440 s of
    // world time.
    Frames(400 * 4, kQuarter);
    player->SetHealth(0.0f);  // dead for 20 s
    Frames(20 * 4, kQuarter);
    player->Initialize();
    Frames(20 * 4 - 1, kQuarter);
    EXPECT_FALSE(timer->HasEnded()) << "a quarter second before 440 s";
    ASSERT_TRUE(timer->TryGetRemainingTime(remaining));
    EXPECT_NEAR(remaining, 0.25f, 1e-3f);
    Frames(1, kQuarter);
    EXPECT_TRUE(timer->HasEnded());
    // A failed call still writes its output: the 0.25 read before has become 0.
    EXPECT_FALSE(timer->TryGetRemainingTime(remaining));
    EXPECT_EQ(remaining, 0.0f);
    // Running on past the end must not raise Ended a second time.
    Frames(10, kQuarter);
    EXPECT_EQ(ended, 1);
}

TEST_F(GameModes, ATimerRefusesANegativeDuration) {
    Build(creative);
    float remaining = 1.0f;
    EXPECT_FALSE(timer->TryGetRemainingTime(remaining)) << "no countdown in free play";
    try {
        timer->StartTimer(-1.0f);
        ADD_FAILURE() << "a negative duration";
    } catch (const engine::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "duration");
    }
}

TEST_F(GameModes, TheTimersEndPausesTheGameAndFreezesTheCountersForGood) {
    highScores->SetTimerHighScore(5000);
    Build(timed);
    Frames(1);
    EXPECT_EQ(score->CurrentScore(), 0) << "the timed mode starts from zero";
    // The kill is given six frames to be paid before the score is read.
    KillCitizen(player);
    Frames(6);
    EXPECT_EQ(score->CurrentScore(), 10);
    Frames(300);
    ASSERT_TRUE(timer->HasEnded());
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    EXPECT_TRUE(pause->IsPausedBy(timerPause));
    EXPECT_TRUE(score->IsFrozen());
    EXPECT_TRUE(sessionMoney->IsFrozen());
    // A kill after the end pays nothing: score and money stay at 10 and 5.
    KillCitizen(player);
    Frames(20);
    EXPECT_EQ(score->CurrentScore(), 10);
    EXPECT_EQ(sessionMoney->CurrentMoney(), 5);

    achievement->OnAchieved(*persistentScores, score->CurrentScore());
    EXPECT_EQ(highScores->TimerHighScore(), 5000) << "10 does not beat 5000";
}

// The player dies a second in, lies dead for a second and is restarted; then he kills someone.
void DieAndComeBack(GameModes& test, const game::GameMode& mode) {
    test.player->GetGameObject().AddComponent<game::Revival>();
    test.player->GetGameObject().AddComponent<game::RestartAfterDeath>(glm::vec3(0), glm::quat(1, 0, 0, 0),
                                                                       1.0f);
    test.Build(mode);
    test.Frames(12);
    test.Kill(*test.player, nullptr);
    EXPECT_TRUE(test.score->IsFrozen());
    EXPECT_TRUE(test.sessionMoney->IsFrozen());
    test.Frames(12);
    // A failed ASSERT returns from this helper alone, which therefore has to be void; the calling
    // test goes on to its own checks.
    ASSERT_TRUE(test.player->IsAlive()) << "restarted";
    test.KillCitizen(test.player);
    test.Frames(6);
}

TEST_F(GameModes, DeathFreezesTheCountersUntilThePlayerIsBack) {
    DieAndComeBack(*this, creative);
    EXPECT_FALSE(score->IsFrozen());
    EXPECT_FALSE(sessionMoney->IsFrozen());
    EXPECT_EQ(score->CurrentScore(), 10);
    EXPECT_EQ(sessionMoney->CurrentMoney(), 5);
}

// Ended, the game stays paused, so nothing restarts; should time run again regardless, a restart
// still must not bring back the counters of a session whose time is up.
TEST_F(GameModes, ACountdownThatRanOutKeepsTheCountersFrozenThroughARestart) {
    player->GetGameObject().AddComponent<game::Revival>();
    player->GetGameObject().AddComponent<game::RestartAfterDeath>(glm::vec3(0), glm::quat(1, 0, 0, 0), 1.0f);
    game::TimerGameMode oneSecond(1.0f);
    Build(oneSecond);
    // Twelve frames outlast the one-second countdown, as the next line asserts, and later the
    // one-second restart delay too.
    Frames(12);
    ASSERT_TRUE(timer->HasEnded());
    // Lifts the pause held under timerPause; without it time would stand still and the restart
    // would not come.
    pause->Unpause(timerPause);
    Kill(*player, nullptr);
    Frames(12);
    ASSERT_TRUE(player->IsAlive()) << "restarted";
    EXPECT_TRUE(score->IsFrozen());
    EXPECT_TRUE(sessionMoney->IsFrozen());
}

TEST_F(GameModes, FreePlayCarriesItsScoreAcrossSessions) {
    highScores->SetCreativeViolenceHighScore(5000);
    Build(creative);
    Frames(1);
    EXPECT_EQ(score->CurrentScore(), 5000);
    EXPECT_EQ(highScore->HighScore(), 5000);
    score->AddScore(1200.0f);
    EXPECT_EQ(highScore->HighScore(), 6200) << "the running score shows once it is higher";

    int announced = 0;
    std::int64_t reported = 0;
    persistentScores->NewCreativeViolenceHighScore().Subscribe([&](auto&) { ++announced; });
    achievement->Achieved().Subscribe([&](auto&, std::int64_t achieved) { reported = achieved; });
    // Equal is not higher, so no record is announced, yet the strategy still reports the score it
    // was given.
    achievement->OnAchieved(*persistentScores, 5000);
    EXPECT_EQ(announced, 0) << "ending at 5000 stores nothing";
    EXPECT_EQ(reported, 5000);
    achievement->OnAchieved(*persistentScores, 6200);
    EXPECT_EQ(highScores->CreativeViolenceHighScore(), 6200);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(highScores->TimerHighScore(), 0) << "the other mode's record is untouched";
}

}  // namespace
