/*
 * Checks how a danger notice becomes a trigger, from single conditions up to a whole tree
 * answering the bus. Conditions judge a notice by its owner, target and source; a branch goes
 * through its entries in order and hands over to the first whose conditions hold; a terminal leaf
 * draws one trigger by weight. DangerResponse takes notices from the bus, asks its tree and passes
 * the chosen trigger on. Since one hit arrives first with its target and then without, the later
 * tests count reactions as well as naming them.
 */
#include "AiFixture.h"

#include "Plugins/App/AI/BehaviourDistribution.h"
#include "Plugins/App/AI/BehaviourType.h"
#include "Plugins/App/AI/DangerResponse.h"
#include "Plugins/App/AI/DecisionTree/HitTriggerConditions.h"
#include "Plugins/App/AI/DecisionTree/HitTriggerDecisionNodes.h"
#include "Plugins/App/AI/RandomTrigger.h"

#include "Engine/Core/Errors.h"

#include <gmock/gmock.h>

namespace ai_test {
namespace {

using game::DamageType;
using game::Team;
using ::testing::ElementsAre;

struct DecisionTreeTest : AiTest {};

TEST_F(DecisionTreeTest, ConditionsOnOneNotice) {
    game::Character& owner = MakePerson("Owner", Team::Enemy, {0.0f, 0.0f, 0.0f});
    game::Character& at5 = MakePerson("At5", Team::Ally, {3.0f, 7.0f, 4.0f});  // 5 m on the ground plane
    game::Character& at10 = MakePerson("At10", Team::Enemy, {6.0f, 0.0f, 8.0f});
    const game::DangerArgs from5(1.0f, DamageType::Gun, {}, &at5);
    const game::DangerArgs from10(1.0f, DamageType::Melee, {}, &at10);
    const game::DangerArgs noSource(1.0f, DamageType::Gun, {});

    // At5 is sqrt(3*3 + 4*4) = 5 away, exactly on the limit, so the limit itself counts as within.
    // With the height of 7 included it would be about 8.6 and fail. At10 is sqrt(6*6 + 8*8) = 10
    // away.
    const game::DistanceHitTriggerCondition within(5.0f, true, 10.0f);
    const game::DistanceHitTriggerCondition beyond(5.0f, false, 10.0f);
    EXPECT_TRUE(within.IsMet(owner, nullptr, from5));
    EXPECT_FALSE(within.IsMet(owner, nullptr, from10));
    EXPECT_TRUE(beyond.IsMet(owner, nullptr, from10));
    // Without a source there is no distance to measure, and the condition fails instead of
    // counting as near.
    EXPECT_FALSE(within.IsMet(owner, nullptr, noSource));

    // The damage type works as a bit mask: 2 | 16 accepts a notice that shares either bit, which
    // the gun notice does and the melee one does not.
    const game::DamageTypeHitTriggerCondition gunOrCar(static_cast<DamageType>(2 | 16));
    EXPECT_TRUE(gunOrCar.IsMet(owner, nullptr, from5));
    EXPECT_FALSE(gunOrCar.IsMet(owner, nullptr, from10));

    const game::SameTeamHitTriggerCondition sameTeam;
    // The owner's team is compared with the target's, not the source's. The notice comes from an
    // Enemy in all three calls, yet only the call with an Enemy target passes.
    EXPECT_TRUE(sameTeam.IsMet(owner, &at10, from10));
    EXPECT_FALSE(sameTeam.IsMet(owner, &at5, from10));
    EXPECT_FALSE(sameTeam.IsMet(owner, nullptr, from10));

    using Destination = game::DamageDestinationHitTriggerCondition::Destination;
    struct Row {
        Destination destination;
        bool onOwner, onOther, untargeted;
    };
    // The columns stand for a hit on the owner, a hit on somebody else and a notice without a
    // target. Any still needs a target, so the untargeted notice meets only None.
    for (const Row& row :
         {Row{Destination::This, true, false, false}, Row{Destination::Other, false, true, false},
          Row{Destination::Any, true, true, false}, Row{Destination::None, false, false, true}}) {
        const game::DamageDestinationHitTriggerCondition condition(row.destination);
        EXPECT_EQ(condition.IsMet(owner, &owner, from5), row.onOwner);
        EXPECT_EQ(condition.IsMet(owner, &at5, from5), row.onOther);
        EXPECT_EQ(condition.IsMet(owner, nullptr, from5), row.untargeted);
    }
    // A value outside the enum has to throw; quietly counting as unmet would hide a broken
    // setting.
    EXPECT_THROW(
        game::DamageDestinationHitTriggerCondition(static_cast<Destination>(7)).IsMet(owner, nullptr, from5),
        engine::ArgumentOutOfRangeException);

    using Aggregate = game::AggregateHitTriggerCondition;
    // With no parts, Or has nothing that holds and And has nothing that fails, hence false and
    // true.
    EXPECT_FALSE(Aggregate(Aggregate::Type::Or, {}).IsMet(owner, nullptr, from5));
    EXPECT_TRUE(Aggregate(Aggregate::Type::And, {}).IsMet(owner, nullptr, from5));
    // sameTeam fails here because there is no target. Or therefore rests on gunOrCar alone, and
    // And fails although within holds.
    EXPECT_TRUE(Aggregate(Aggregate::Type::Or, {&sameTeam, &gunOrCar}).IsMet(owner, nullptr, from5));
    EXPECT_FALSE(Aggregate(Aggregate::Type::And, {&within, &sameTeam}).IsMet(owner, nullptr, from5));
    EXPECT_THROW(Aggregate(static_cast<Aggregate::Type>(2), {}).IsMet(owner, nullptr, from5),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(DecisionTreeTest, DrawsPickTheirIntervalsAtTheBoundaries) {
    game::EasyTrigger a{"a"}, b{"b"}, c{"c"};
    // Laid end to end, the weights give a the range 0 to 0.2, b 0.2 to 0.5 and c 0.5 to 1. A draw
    // of 0.5 sits on the border of b and c and goes to b.
    const game::RandomTrigger triggers[] = {{&a, 0.2f}, {&b, 0.3f}, {&c, 0.5f}};
    EXPECT_EQ(game::RandomTriggerExt::Get(triggers, 0.0f), &a);
    EXPECT_EQ(game::RandomTriggerExt::Get(triggers, 0.2f), &a);  // closed at both ends: the first wins
    EXPECT_EQ(game::RandomTriggerExt::Get(triggers, 0.5f), &b);
    EXPECT_EQ(game::RandomTriggerExt::Get(triggers, 1.0f), &c);
    // These weights add up to 0.8, so a draw of 0.9 lies past the last interval. The fallback is
    // the first entry, not the nearest one.
    const game::RandomTrigger short_[] = {{&a, 0.3f}, {&b, 0.5f}};
    EXPECT_EQ(game::RandomTriggerExt::Get(short_, 0.9f), &a);
    EXPECT_THROW(game::RandomTriggerExt::Get(std::span<const game::RandomTrigger>{}, 0.5f),
                 engine::ArgumentException);

    game::BehaviourType calm{"calm"}, shy{"shy"}, brave{"brave"};
    // Behaviours are drawn by the same interval rules, borders and fallback included: 0.5 goes to
    // shy, and 0.9 against a sum of 0.8 goes to the first entry.
    const game::BehaviourDistribution distribution(
        {{&calm, 0.2f, nullptr}, {&shy, 0.3f, nullptr}, {&brave, 0.5f, nullptr}});
    EXPECT_EQ(distribution.ChooseEntry(0.5f).Type, &shy);
    EXPECT_EQ(distribution.ChooseEntry(1.0f).Type, &brave);
    const game::BehaviourDistribution under({{&calm, 0.3f, nullptr}, {&shy, 0.5f, nullptr}});
    EXPECT_EQ(under.ChooseEntry(0.9f).Type, &calm);
    // An empty distribution has no first entry to fall back on. The exception type differs from
    // the one for an empty trigger list above.
    EXPECT_THROW(game::BehaviourDistribution().ChooseEntry(0.5f), engine::InvalidOperationException);
}

// A tree on the brain: a branch whose entries lead to terminal leaves.
struct TreeTest : AiTest {
    // Each leaf gets a child object of its own under the brain, so one tree can hold several of
    // them.
    game::HitTriggerDecisionTerminalNode& Leaf(engine::GameObject& brain,
                                               std::vector<game::RandomTrigger> triggers) {
        return world.CreateGameObject("Leaf", &brain.GetTransform())
            .AddComponent<game::HitTriggerDecisionTerminalNode>(std::move(triggers));
    }

    // Set by the hook given to MakeNpc, so it is null until a test has made its npc.
    game::HitTriggerDecisionBranchNode* branch = nullptr;
    // Branch entries take the addresses of these conditions. They are members because Decide runs
    // after the hook that builds the tree has returned.
    game::DamageTypeHitTriggerCondition gun{DamageType::Gun};
    game::DamageTypeHitTriggerCondition melee{DamageType::Melee};
    // Belongs to no tree. It fills the out parameter beforehand, so a null afterwards must have
    // been written by Decide.
    game::EasyTrigger unused{"unused"};
};

TEST_F(TreeTest, BranchStopsAtItsFirstMatchEvenWhenItsDrawIsNone) {
    MakeNpc({}, {}, [&](engine::GameObject& b) {
        branch = &b.AddComponent<game::HitTriggerDecisionBranchNode>();
        branch->AddEntry({&melee}, &Leaf(b, {{&cowerTrigger, 1.0f}}));
        branch->AddEntry({&gun}, &Leaf(b, {{nullptr, 1.0f}}));  // an entry a designer left blank
        // An entry without conditions takes whatever the ones above let through, such as the car
        // notice below.
        branch->AddEntry({}, &Leaf(b, {{&dangerTrigger, 1.0f}}));
    });
    game::Character& player = MakePerson("Player", Team::Ally, {});
    EasyTriggerRef trigger = &unused;
    // The gun entry matches and its leaf draws a null trigger, so Decide returns false and clears
    // the out parameter. Had the branch gone on to the last entry, the result would be
    // dangerTrigger.
    EXPECT_FALSE(branch->Decide(nullptr, game::DangerArgs(0.0f, DamageType::Gun, {}, &player), trigger));
    EXPECT_EQ(trigger, nullptr);
    EXPECT_TRUE(branch->Decide(nullptr, game::DangerArgs(0.0f, DamageType::Melee, {}, &player), trigger));
    EXPECT_EQ(trigger, &cowerTrigger);
    EXPECT_TRUE(branch->Decide(nullptr, game::DangerArgs(0.0f, DamageType::Car, {}, &player), trigger));
    EXPECT_EQ(trigger, &dangerTrigger);

    // From here on the branch answers only in accepted states. The melee notice decided above is
    // now refused, until dangerTrigger has moved the machine into flee.
    branch->SetAnyState(false);
    branch->AddAcceptedState(flee);
    EXPECT_FALSE(branch->Decide(nullptr, game::DangerArgs(0.0f, DamageType::Melee, {}, &player), trigger));
    fsa->Trigger(&dangerTrigger);
    EXPECT_TRUE(branch->Decide(nullptr, game::DangerArgs(0.0f, DamageType::Melee, {}, &player), trigger));
}

TEST_F(TreeTest, UnsetNodesAndEmptyLeavesAreConfigurationErrors) {
    MakeNpc({}, {}, [&](engine::GameObject& b) {
        branch = &b.AddComponent<game::HitTriggerDecisionBranchNode>();
        // An entry without a node gets through the building of the tree and throws only when
        // Decide reaches it. An empty leaf fails earlier, in its constructor.
        branch->AddEntry({}, nullptr);
    });
    EasyTriggerRef trigger = nullptr;
    EXPECT_THROW(branch->Decide(nullptr, game::DangerArgs(), trigger), engine::InvalidOperationException);
    EXPECT_THROW(game::HitTriggerDecisionTerminalNode({}), engine::ArgumentException);
}

// One hit is published targeted, then untargeted. A tree with no destination condition and a
// 50/50 leaf must react once, not draw twice.
TEST_F(TreeTest, OneHitDrawsOneReaction) {
    MakeNpc({}, {}, [&](engine::GameObject& b) {
        auto& leaf = Leaf(b, {{&dangerTrigger, 0.5f}, {&cowerTrigger, 0.5f}});
        b.AddComponent<game::DangerResponse>(&bus, &leaf);
    });
    RecordTriggers();
    game::Character& player = MakePerson("Player", Team::Ally, {});
    game::Character& victim = MakePerson("Victim", Team::None, {2.0f, 0.0f, 0.0f});
    for (int hit = 0; hit < 20; ++hit)
        bus.Broadcast(victim, game::DangerArgs(10.0f, DamageType::Gun, {}, &player));
    // Both halves of the leaf name a trigger, so no draw comes out empty. A second draw for each
    // hit would record 40 triggers instead of 20.
    EXPECT_EQ(triggers.size(), 20u);

    // Danger with no target (a missed shot) is decided on its only delivery.
    triggers.clear();
    bus.Broadcast(game::DangerArgs(0.0f, DamageType::Gun, {}, &player));
    EXPECT_EQ(triggers.size(), 1u);
}

// A targeted notice the tree passes on (it wants untargeted danger) still gets its second chance.
TEST_F(TreeTest, UndecidedTargetedHitIsDecidedOnItsUntargetedDelivery) {
    game::DamageDestinationHitTriggerCondition untargeted(
        game::DamageDestinationHitTriggerCondition::Destination::None);
    game::DamageDestinationHitTriggerCondition onMe(
        game::DamageDestinationHitTriggerCondition::Destination::This);
    game::DangerResponse* response = nullptr;
    MakeNpc({}, {}, [&](engine::GameObject& b) {
        branch = &b.AddComponent<game::HitTriggerDecisionBranchNode>();
        branch->AddEntry({&onMe}, &Leaf(b, {{&cowerTrigger, 1.0f}}));
        branch->AddEntry({&untargeted}, &Leaf(b, {{&dangerTrigger, 1.0f}}));
        response = &b.AddComponent<game::DangerResponse>(&bus, branch);
    });
    RecordTriggers();
    game::Character& player = MakePerson("Player", Team::Ally, {});
    game::Character& other = MakePerson("Other", Team::None, {2.0f, 0.0f, 0.0f});
    // The targeted delivery names Other, which meets neither entry, so nothing is decided yet. The
    // untargeted one that follows meets the second entry and gives danger.
    bus.Broadcast(other, game::DangerArgs(10.0f, DamageType::Gun, {}, &player));
    EXPECT_THAT(triggers, ElementsAre("danger"));
    EXPECT_EQ(Current(), "Flee");

    triggers.clear();
    // This time onMe decides the targeted delivery. The untargeted one after it would match the
    // second entry, but must not add a danger trigger to the same hit.
    bus.Broadcast(*npc, game::DangerArgs(10.0f, DamageType::Gun, {}, &player));
    EXPECT_THAT(triggers, ElementsAre("cower"));

    triggers.clear();
    response->SetEnabled(false);
    // The same broadcast caused danger above, so the empty list comes from the disabled response.
    bus.Broadcast(other, game::DangerArgs(10.0f, DamageType::Gun, {}, &player));
    EXPECT_TRUE(triggers.empty());
}

}  // namespace
}  // namespace ai_test
