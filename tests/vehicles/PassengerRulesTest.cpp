/*
 * Checks the rules around sitting in a car: what may refuse entry, that a seated character cannot
 * walk, and who is named as the source of danger when someone leaves or is thrown out. People are
 * built from templates and act through their car components, while the tests listen on the shared
 * bus for dangers marked as ejections.
 */
#include "SeatFixture.h"

#include "Plugins/App/Characters/Movement/MovementBlock.h"
#include "Plugins/App/Characters/Team.h"
#include "Plugins/App/Vehicles/ICarEnterCondition.h"

#include <vector>

namespace vehicles_test {

using game::CarEnter;
using game::DangerArgs;

namespace {

// A switchable reason not to get in, like a weapon being reloaded.
class HeldBack : public engine::Component, public game::ICarEnterCondition {
public:
    bool IsMet() const override { return !held; }
    bool held = false;
};

}  // namespace

TEST_F(SeatTest, AnUnmetEnterConditionOnTheDetectorRefusesEntering) {
    const engine::TemplateBuilder carUser = world.Templates().Get(game::CarUserKit::kTemplateName);
    // Wraps the ordinary car-user builder, held by value, and hangs the condition on the detector
    // child, where CarEnter lives as well.
    world.Templates().Register("Held back", [carUser](engine::World& w) -> engine::GameObject& {
        engine::GameObject& person = carUser(w);
        person.GetTransform().Find(game::CarUserKit::kDetectorName)->GetGameObject().AddComponent<HeldBack>();
        return person;
    });
    engine::GameObject& person = world.Instantiate("Held back");
    person.GetTransform().SetPosition({-1.6f, 0, 0.1f});
    Run(0.2f);
    HeldBack& condition = *person.GetTransform()
                               .Find(game::CarUserKit::kDetectorName)
                               ->GetGameObject()
                               .GetComponent<HeldBack>();
    // The same person is tried twice at the same spot, so the condition is what makes the
    // difference between refusal and success.
    condition.held = true;
    EXPECT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Failure);
    condition.held = false;
    EXPECT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Success);
}

TEST_F(SeatTest, ASeatedCharacterCannotWalkAndAnEjectionIsBroadcastAsDanger) {
    engine::GameObject& victim = Seated({-1.6f, 0, 0.1f});
    // Walking is held off by a timed block rather than a flag, so it lasts only as long as it
    // keeps being extended.
    EXPECT_GT(victim.GetComponent<game::MovementBlock>()->RemainingTime(), 0.0f);
    Run(0.5f);
    EXPECT_GT(victim.GetComponent<game::MovementBlock>()->RemainingTime(), 0.0f);  // renewed every frame

    std::vector<std::pair<game::ITarget*, DangerArgs>> dangers;
    bus.TargetedDanger().Subscribe([&](game::ITarget& target, const DangerArgs& args) {
        if (args.IsEjection) dangers.emplace_back(&target, args);
    });
    engine::GameObject& hijacker = SpawnLeft();
    ASSERT_EQ(Enter(hijacker).TryEnterNearest(), CarEnter::Result::Eject);
    ASSERT_EQ(dangers.size(), 1u);
    EXPECT_EQ(dangers[0].first, victim.GetComponent<game::Character>());
    game::ITarget* source = nullptr;
    ASSERT_TRUE(dangers[0].second.TryGetDangerSource(source));
    EXPECT_EQ(source, hijacker.GetComponent<game::Character>());
    // The danger tells the victim who did it without hurting: its damage is zero.
    EXPECT_EQ(dangers[0].second.DamageType, game::DamageType::Melee);
    EXPECT_FLOAT_EQ(dangers[0].second.Damage, 0.0f);
}

TEST_F(SeatTest, GettingOutBesideAHostilePassengerIsADangerFromThem) {
    game::PersonSettings enemy;
    enemy.team = game::Team::Enemy;
    engine::GameObject& passenger = Seated({1.6f, 0, 0.1f});  // moves over to the driver seat
    // Replaces the person template with an enemy one and registers the car kit after it, in the
    // fixture's order. The passenger spawned above keeps its team.
    game::PersonTemplate::Register(world, enemy, bus);
    game::CarUserKit::Register(world, {}, bus);
    // The driver seat is taken by now, so this one stays in the front passenger seat.
    engine::GameObject& gangster = Seated({1.6f, 0, 0.1f});
    std::vector<game::ITarget*> sources;
    bus.TargetedDanger().Subscribe([&](game::ITarget&, const DangerArgs& args) {
        game::ITarget* source = nullptr;
        if (args.IsEjection && args.TryGetDangerSource(source)) sources.push_back(source);
    });
    // Nobody pulls the passenger out here. It leaves by itself, and the neighbour must be named as
    // the source exactly once.
    Passenger(passenger).Exit(true, true);
    EXPECT_EQ(sources, (std::vector<game::ITarget*>{gangster.GetComponent<game::Character>()}));
}

}  // namespace vehicles_test
