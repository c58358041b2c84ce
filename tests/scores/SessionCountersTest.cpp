/*
 * Follows kills and direct payments through the session and persistent counters and checks both
 * the totals and the order of events. Session tests call Build and then usually run one frame,
 * because the counters look up the player on their first frame and ignore kills before it. Money
 * is paid at the kill itself, while score waits until the multi-kill window closes, so score
 * checks first run enough frames to pass 0.5 s.
 */
#include "ScoresFixture.h"

#include <string>
#include <vector>

namespace {

using game::DamageType;
using game::TargetType;

// Adds nothing to the fixture; it gives the tests their suite name.
class SessionCounters : public ScoresFixture {};

TEST_F(SessionCounters, AKillIsCountedThenPaidWhenItsWindowCloses) {
    Build(creative);
    Frames(1);
    std::vector<std::string> heard;
    score->ComboKillsChanged().Subscribe(
        [&](auto& c) { heard.push_back("combo " + std::to_string(c.ComboKills())); });
    score->MultiKillsChanged().Subscribe(
        [&](auto& c) { heard.push_back("multi " + std::to_string(c.MultiKills())); });
    score->AddedReward().Subscribe([&](auto&, TargetType type, DamageType damage) {
        heard.push_back("reward " + std::to_string(int(type)) + "/" + std::to_string(int(damage)));
    });
    score->MadeComboKill().Subscribe([&] { heard.push_back("made combo kill"); });
    score->ScoresChanged().Subscribe(
        [&](auto& c) { heard.push_back("score " + std::to_string(c.CurrentScore())); });

    KillCitizen(player);
    // No frame has run since the kill, so these events are raised inside the hit itself. There is
    // no score entry yet. The reward reads 0/2 because Citizen is 0 and Gun is 2 as integers.
    EXPECT_EQ(heard, (std::vector<std::string>{"combo 1", "multi 1", "reward 0/2", "made combo kill"}));
    heard.clear();
    Frames(5);
    EXPECT_TRUE(heard.empty()) << "0.5 s: the window is still open";
    // The sixth frame brings the time to 0.6 s, past the window. The score is paid before the
    // multi-kill count is cleared, so a listener to the score can still read the count.
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"score 10", "multi 0"}));
    EXPECT_EQ(score->CurrentScore(), 10);
    EXPECT_EQ(score->ComboKills(), 1) << "the combo outlasts the window";
    EXPECT_EQ(sessionMoney->CurrentMoney(), 5);
}

TEST_F(SessionCounters, OnlyThePlayersKillsCount) {
    Build(creative);
    game::Character& bystander = Person(TargetType::Citizen, "Bystander");
    // Before the counters' first frame the player is not looked up yet: no source must not
    // match "no player" then.
    KillCitizen(nullptr);
    Kill(Person(TargetType::Policeman), &bystander);
    // A full second, well past the window, so a kill counted by mistake would have been paid by
    // now.
    Frames(10);
    EXPECT_EQ(score->CurrentScore(), 0);
    EXPECT_EQ(score->ComboKills(), 0);
    EXPECT_EQ(sessionMoney->CurrentMoney(), 0);

    // The same kinds of kill again, now that the player has been looked up, so both states of the
    // lookup are covered.
    KillCitizen(nullptr);
    KillCitizen(&bystander);
    Frames(10);
    EXPECT_EQ(score->CurrentScore(), 0);
    EXPECT_EQ(sessionMoney->CurrentMoney(), 0);

    Kill(Person(TargetType::Policeman), player);
    Frames(10);
    EXPECT_EQ(sessionMoney->CurrentMoney(), 25);
    EXPECT_EQ(score->CurrentScore(), 0) << "no score reward for police in this table";
}

TEST_F(SessionCounters, EquivalentDamageTypesDecideTheReward) {
    // The pair lets Explosion use the reward listed for Gun: the first kill scores 10 though the
    // table has no Explosion entry. Melee is in no pair and scores 0, while money adds 5 for each
    // kill.
    Build(creative, {{DamageType::Explosion, DamageType::Gun}});
    Frames(1);
    KillCitizen(player, DamageType::Explosion);
    KillCitizen(player, DamageType::Melee);  // no reward for bare hands
    Frames(6);
    EXPECT_EQ(score->CurrentScore(), 10);
    EXPECT_EQ(sessionMoney->CurrentMoney(), 10) << "money pays by kind alone";
}

TEST_F(SessionCounters, FrozenCountersIgnoreKillsAndRefuseScoreAndMoney) {
    Build(creative);
    Frames(1);
    KillCitizen(player);
    // Frozen while the first kill's 10 points are still pending. Its 5 money is already paid,
    // which is why that amount stays below.
    score->Freeze();
    sessionMoney->Freeze();
    KillCitizen(player);
    EXPECT_EQ(score->MultiKills(), 1) << "the kill while frozen is ignored";
    Frames(6);
    EXPECT_EQ(score->CurrentScore(), 0) << "the window closing while frozen pays nothing";
    EXPECT_EQ(score->MultiKills(), 0) << "and is cleared";
    EXPECT_EQ(sessionMoney->CurrentMoney(), 5);

    // Caught by hand rather than with EXPECT_THROW, because the message is checked as well.
    try {
        score->AddScore(1.0f);
        ADD_FAILURE() << "AddScore while frozen";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Frozen.");
    }
    try {
        sessionMoney->Earn(1);
        ADD_FAILURE() << "Earn while frozen";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Frozen.");
    }

    score->Unfreeze();
    sessionMoney->Unfreeze();
    KillCitizen(player);
    Frames(6);
    // Only the new kill pays: the 10 points lost while frozen do not come back. Money goes from 5
    // to 10 for the same reason.
    EXPECT_EQ(score->CurrentScore(), 10);
    EXPECT_EQ(sessionMoney->CurrentMoney(), 10);
}

TEST_F(SessionCounters, AddedScoreIsRoundedDown) {
    Build(creative);
    Frames(1);
    score->AddScore(12.9f);
    EXPECT_EQ(score->CurrentScore(), 12);
    // 12 - 0.5 is 11.5, rounded down to 11. Had the 0.9 dropped earlier been kept, 12.4 would have
    // given 12.
    score->AddScore(-0.5f);
    EXPECT_EQ(score->CurrentScore(), 11);
    // Three below the limit, so an unchecked addition of a large amount would overflow the signed
    // integer.
    score->SetCurrentScore(std::numeric_limits<std::int64_t>::max() - 3);
    score->AddScore(std::numeric_limits<float>::infinity());
    EXPECT_EQ(score->CurrentScore(), std::numeric_limits<std::int64_t>::max()) << "saturates, no overflow";
    score->AddScore(std::nanf(""));
    EXPECT_EQ(score->CurrentScore(), std::numeric_limits<std::int64_t>::max()) << "NaN adds nothing";
}

TEST_F(SessionCounters, EarningRaisesChangedThenEarnedAndRejectsNegativeAmounts) {
    Build(creative);
    std::vector<std::string> heard;
    sessionMoney->MoneyChanged().Subscribe(
        [&](auto& c) { heard.push_back("changed " + std::to_string(c.CurrentMoney())); });
    sessionMoney->Earned().Subscribe(
        [&](auto&, std::int64_t amount) { heard.push_back("earned " + std::to_string(amount)); });
    // Earning nothing is allowed but raises no event, unlike a negative amount, which throws.
    sessionMoney->Earn(0);
    EXPECT_TRUE(heard.empty());
    sessionMoney->Earn(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 5", "earned 5"}));
    // Session earnings go straight to the money storage as well, with no frame in between.
    EXPECT_EQ(moneyStorage->Money(), 5);
    // The unary plus turns each lambda into a plain function pointer, giving the list a single
    // element type. The smallest 64-bit value is tried too because it has no positive counterpart,
    // so a check that negated it would overflow.
    for (auto earn :
         {+[](game::SessionMoneyCounter& c) { c.Earn(-1); },
          +[](game::SessionMoneyCounter& c) { c.Earn(std::numeric_limits<std::int64_t>::min()); }}) {
        try {
            earn(*sessionMoney);
            ADD_FAILURE() << "a negative amount";
        } catch (const engine::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "money");
        }
    }
    EXPECT_EQ(moneyStorage->Money(), 5);
}

TEST(PersistentCounters, TheWalletCanBeOverspentAndRelaysStorageChanges) {
    // There is no fixture here, so the static state is set by hand and must be put back at the end
    // of the test.
    engine::World::SetRethrowExceptions(true);
    game::SceneCache::Cache().clear();
    engine::World world{engine::WorldOptions{.headless = true}};
    engine::GameObject& stores = world.CreateGameObject("Stores");
    // Opens with 10, so spending 25 leaves -15: the wallet does not stop at zero.
    auto& storage = stores.AddComponent<game::InMemoryMoneyStorage>(10);
    auto& wallet = stores.AddComponent<game::PersistentMoneyCounter>();
    std::vector<std::string> heard;
    wallet.MoneyChanged().Subscribe(
        [&](auto& w) { heard.push_back("changed " + std::to_string(w.CurrentMoney())); });
    wallet.Spent().Subscribe(
        [&](auto&, std::int64_t amount) { heard.push_back("spent " + std::to_string(amount)); });
    // Spending nothing raises no event, so the list below starts with the 25.
    wallet.Spend(0);
    wallet.Spend(25);
    storage.SetMoney(-15);  // the same amount again: nothing changed
    storage.SetMoney(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed -15", "spent 25", "changed 100"}));
    // The throw also leaves the list of events at three, as the size check below relies on.
    EXPECT_THROW(wallet.Spend(-1), engine::ArgumentOutOfRangeException);
    wallet.SetEnabled(false);
    storage.SetMoney(1);
    EXPECT_EQ(heard.size(), 3u) << "relays only while enabled";
    game::SceneCache::Cache().clear();
    engine::World::SetRethrowExceptions(false);
}

TEST_F(SessionCounters, HighScoresRiseOnlyWhenBeatenAndRemoteScoresAreSilent) {
    // One number tells both events apart: a timer record adds 1 and a creative violence record
    // adds 100, so 101 at the end means one of each.
    int announced = 0;
    persistentScores->NewTimerHighScore().Subscribe([&](auto&) { ++announced; });
    persistentScores->NewCreativeViolenceHighScore().Subscribe([&](auto&) { announced += 100; });
    persistentScores->OnAchievedTimerScore(50);
    persistentScores->OnAchievedTimerScore(50);  // equal: nothing
    persistentScores->OnAchievedTimerScore(40);
    EXPECT_EQ(highScores->TimerHighScore(), 50);
    EXPECT_EQ(announced, 1);
    persistentScores->OnReceivedRemoteTimerScore(30);
    persistentScores->OnReceivedRemoteCreativeViolenceScore(70);
    EXPECT_EQ(highScores->TimerHighScore(), 50) << "a lower remote score is ignored";
    EXPECT_EQ(highScores->CreativeViolenceHighScore(), 70) << "a higher one is stored";
    EXPECT_EQ(announced, 1) << "without an announcement";
    // Has to beat the 70 that came from remote, so a silently stored score still raises the bar
    // for later announcements.
    persistentScores->OnAchievedCreativeViolenceScore(71);
    EXPECT_EQ(announced, 101);
}

}  // namespace
