/*
 * Steps a boxer's punches through simulated frames and checks how long a punch blocks the next
 * one, in which frames it can hurt, and whom it hurts. The fixture arms one ally with fists alone
 * and counts their Hit events in connected. Victims placed at the swinging hand add their names to
 * hits when damage reaches them, so the two records can be compared. The tests call Use before
 * placing anyone, because the position comes from the hand that Hand() then reports.
 */
#include "WeaponsFixture.h"

#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/App/Weapons/Fists.h"

#include <gmock/gmock.h>

namespace {

using namespace weapons_test;
using game::WeaponLoadout;

// Fists with a cooldown of 1 s, a use delay of 0.5 s and a damage window of [0.25, 0.75).
class FistsTest : public WeaponsTest {
protected:
    FistsTest() {
        arsenal = &ArmedPerson("Boxer", {0, 0, 0}, game::Team::Ally, {{&fists, 0}});
        punches = &WeaponAt<game::Fists>(*arsenal, WeaponLoadout::kFistsIndex);
        punches->Hit().Subscribe([this](game::Fists&) { ++connected; });
        Frames(1);
    }

    // Takes x and z from the trigger of the current hand and sets y to 0, so the person stands on
    // the ground below the fist.
    engine::GameObject& EnemyAtHand(const std::string& name) {
        const char* trigger = punches->Hand() == game::Hand::Right ? "RightHandTrigger" : "LeftHandTrigger";
        const glm::vec3 hand = punches->GetTransform().Find(trigger)->Position();
        engine::GameObject& enemy = Person(name, {hand.x, 0.0f, hand.z}, game::Team::Enemy);
        // name is captured by value because the handler runs in later frames, after the caller's
        // string is gone.
        enemy.GetComponent<game::Character>()->WasHit().Subscribe(
            [this, name](game::IHittable&, const game::DangerArgs& args) {
                hits.push_back(name);
                EXPECT_EQ(args.DamageType, game::DamageType::Melee);
                EXPECT_EQ(args.Damage, 15.0f);
            });
        return enemy;
    }

    game::CharacterArsenal* arsenal = nullptr;
    game::Fists* punches = nullptr;
    int connected = 0;
    std::vector<std::string> hits;
};

TEST_F(FistsTest, APunchKeepsTheFistsBusyForCooldownAndDelay) {
    ASSERT_TRUE(punches->CanBeUsed());
    punches->Use();
    EXPECT_TRUE(punches->AreActive());
    Frames(8);  // 1 s
    EXPECT_FALSE(punches->CanBeUsed());
    Frames(1);  // past the cooldown, inside the delay
    // Nine frames are 1.125 s, so the 1 s cooldown is over, but CanBeUsed also waits for the 0.5 s
    // delay, up to 1.5 s.
    EXPECT_FALSE(punches->IsBusy());
    EXPECT_FALSE(punches->CanBeUsed());
    Frames(3);  // 1.5 s
    EXPECT_FALSE(punches->AreActive());
    EXPECT_TRUE(punches->CanBeUsed());
}

TEST_F(FistsTest, DamageWindowIncludesItsStartAndExcludesItsEnd) {
    punches->Use();
    // Frames of 0.125 s: the window [0.25, 0.75) of a 1 s cooldown is frames 2 to 5.
    const std::vector<bool> expected{false, false, true, true, true, true, false, false, false, false};
    std::vector<bool> seen;
    // The state is sampled before the frame runs, so entry n is the state n * 0.125 s after Use:
    // entry 2 is at 0.25 s, entry 6 at 0.75 s.
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        seen.push_back(punches->CanDealDamage());
        Frames(1);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(FistsTest, EachPunchHurtsOneVictim) {
    punches->Use();
    EnemyAtHand("First");
    EnemyAtHand("Second");  // in the same spot

    Frames(8);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(connected, 1);

    // Together with the 8 frames above this makes 12, or 1.5 s, the first moment the fists can be
    // used again.
    Frames(4);
    punches->Use();
    // Whichever hand swings now finds two more in its reach.
    EnemyAtHand("Third");
    EnemyAtHand("Fourth");
    Frames(8);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(connected, 2);
}

TEST_F(FistsTest, AlliesAreNotPunched) {
    punches->Use();
    const char* trigger = punches->Hand() == game::Hand::Right ? "RightHandTrigger" : "LeftHandTrigger";
    const glm::vec3 hand = punches->GetTransform().Find(trigger)->Position();
    engine::GameObject& friendly = Person("Friend", {hand.x, 0.0f, hand.z}, game::Team::Ally);
    int friendlyHits = 0;
    friendly.GetComponent<game::Character>()->WasHit().Subscribe(
        [&](game::IHittable&, const game::DangerArgs&) { ++friendlyHits; });
    // Eight frames reach 1 s, past the whole damage window, so zero hits cannot come from stopping
    // too early.
    Frames(8);
    EXPECT_EQ(friendlyHits, 0);
    EXPECT_EQ(connected, 0);
}

}  // namespace
