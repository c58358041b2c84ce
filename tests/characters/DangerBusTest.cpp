/*
 * Checks who hears a danger sent over the event bus, in which order, and what a stored danger says
 * about its source once that source is destroyed. A listener subscribes to two events when enabled
 * and writes what it gets to a shared journal, whose exact order the tests compare. A broadcast
 * with a target reaches the targeted event first and the general one after it; one without a
 * target reaches the general one alone.
 */
#include "CharacterFixture.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"

#include "Engine/Core/Transform.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

using characters_test::CharacterTest;
using game::DamageType;
using game::DangerArgs;
using testing::ElementsAre;

namespace {

// A danger listener as the AI and police spawner have it: subscribed while enabled.
class DangerListener final : public engine::Behaviour {
public:
    DangerListener(game::DangerEventBus& bus, std::vector<std::string>& journal)
        : _bus(bus), _journal(journal) {}

protected:
    // Both identifiers are kept so that OnDisable can undo exactly these subscriptions; enabling
    // again makes new ones at the end of the lists.
    void OnEnable() override {
        _targeted = _bus.TargetedDanger().Subscribe(
            [this](game::ITarget& target, const DangerArgs& args) {
                _journal.push_back(
                    fmt::format("{} targeted {} {}", Name(), target.GetTransform().Name(), args.Damage));
            },
            this);
        _any = _bus.Danger().Subscribe([this](const DangerArgs& args) { ITargetOrNone(args); }, this);
    }
    void OnDisable() override {
        _bus.TargetedDanger().Unsubscribe(_targeted);
        _bus.Danger().Unsubscribe(_any);
    }

private:
    void ITargetOrNone(const DangerArgs& args) {
        game::ITarget* source = nullptr;
        const bool hasSource = args.TryGetDangerSource(source);
        _journal.push_back(fmt::format("{} danger {} from {}", Name(), args.Damage,
                                       hasSource ? source->GetTransform().Name() : std::string("nobody")));
    }

    // Held by reference, so the bus and the journal have to outlive the listener.
    game::DangerEventBus& _bus;
    std::vector<std::string>& _journal;
    engine::SubscriptionId _targeted;
    engine::SubscriptionId _any;
};

TEST_F(CharacterTest, BusReachesTheListenersThatAreEnabledInSubscriptionOrder) {
    auto& first = world.CreateGameObject("First").AddComponent<DangerListener>(bus, journal);
    world.CreateGameObject("Second").AddComponent<DangerListener>(bus, journal);
    game::Character& victim = MakeCharacter("Victim");
    game::Character& shooter = MakeCharacter("Shooter");

    // Both listeners get the targeted event before either gets the general one: the order runs
    // event by event, not listener by listener.
    bus.Broadcast(victim, DangerArgs(25.0f, DamageType::Gun, {0, 0, 1}, &shooter));
    EXPECT_THAT(journal, ElementsAre("First targeted Victim 25", "Second targeted Victim 25",
                                     "First danger 25 from Shooter", "Second danger 25 from Shooter"));

    journal.clear();
    first.SetEnabled(false);
    bus.Broadcast(
        DangerArgs(0.0f, DamageType::GunPotential, {0, 0, 0}, &shooter));  // untargeted: Danger only
    bus.Broadcast(DangerArgs(0.0f, DamageType::Gun, {0, 0, 1}));
    EXPECT_THAT(journal, ElementsAre("Second danger 0 from Shooter", "Second danger 0 from nobody"));

    journal.clear();
    first.SetEnabled(true);  // back at the end of the list
    bus.Broadcast(DangerArgs(1.0f, DamageType::Melee, {0, 0, 1}));
    EXPECT_THAT(journal, ElementsAre("Second danger 1 from nobody", "First danger 1 from nobody"));
}

}  // namespace

// A listener that keeps the danger (a behaviour remembering its aggressor, a voice answering a
// shot later) must find the source gone once it is, not a pointer into freed memory.
TEST_F(CharacterTest, ADangerKeptAcrossFramesAnswersNoSourceOnceTheSourceIsGone) {
    game::Character& shooter = MakeCharacter("Shooter");
    game::Character& victim = MakeCharacter("Victim");
    std::vector<DangerArgs> kept;
    bus.Danger().Subscribe([&](const DangerArgs& args) { kept.push_back(args); });
    bus.Broadcast(victim, DangerArgs(5.0f, DamageType::Gun, {0, 0, 1}, &shooter));
    ASSERT_EQ(kept.size(), 1u);
    // Taken while the shooter is alive, to show later that a handle held outside the danger learns
    // of the death too.
    const engine::Handle<game::ITarget> source = kept[0].DangerSource();
    game::ITarget* found = nullptr;
    ASSERT_TRUE(kept[0].TryGetDangerSource(found));
    // The cast matters because the ITarget part of a character need not start at the character's
    // own address.
    EXPECT_EQ(found, static_cast<game::ITarget*>(&shooter));

    world.Destroy(shooter.GetGameObject());
    // The frame lets the destruction finish before the source is asked for again.
    world.RunFrame(0.02f);
    EXPECT_FALSE(kept[0].TryGetDangerSource(found));
    // The pointer still held the shooter from the first call, so the failed call has to clear it.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(source.IsAlive());
}
