/*
 * Checks which character a danger memory keeps as the last danger source, and when that character
 * stops counting. Sources are offered directly with TrySetSource or arrive through the bus, and
 * are read back with TryGetLastDangerSource: its return value says whether the source is live,
 * while the out parameter may still name one that is not. Team priorities decide between the
 * remembered source and a new one, and hit conditions filter what the bus delivers. MakeNpc has to
 * come first in a test, since the memory under test belongs to the npc.
 */
#include "AiFixture.h"

#include "Plugins/App/AI/DecisionTree/HitTriggerConditions.h"

#include <optional>

namespace ai_test {
namespace {

using game::Team;
using Destination = game::DamageDestinationHitTriggerCondition::Destination;

struct DangerMemoryTest : AiTest {
    // A team missing from this list is more than a low priority: such a person is taken only in
    // place of a source that is dead or gone.
    game::DangerMemory::Settings Priorities() {
        game::DangerMemory::Settings settings;
        settings.priorities = {{Team::Ally, 2}, {Team::Police, 1}, {Team::Vehicle, 2}};
        return settings;
    }

    // The counter gives each person an own name and an own place one unit further along x. It runs
    // on through a whole test, so people made for different table rows do not share a spot.
    game::Character& Person(Team team) {
        ++_count;
        const std::string name = std::string("P") + std::to_string(_count);
        return MakePerson(name, team, {static_cast<float>(_count), 0.0f, 0.0f});
    }

    // Drops the return value, so it also names a source that is dead or disabled. Tests that care
    // about liveness call TryGetLastDangerSource themselves.
    game::ITarget* Remembered() const {
        game::ITarget* source = nullptr;
        memoryOf->TryGetLastDangerSource(source);
        return source;
    }

    int _count = 0;
};

// The memory belongs to an Enemy; Ally and Vehicle weigh 2, Police 1, None and Enemy have no entry.
TEST_F(DangerMemoryTest, TrySetSourceFollowsTeamsAndPriorities) {
    enum class Before { None, Live, Dead, Destroyed };
    struct Row {
        const char* name;
        Before before;
        Team rememberedTeam;
        Team offeredTeam;
        bool replaced;
    };
    const Row rows[] = {
        {"nothing remembered, an entry", Before::None, Team::None, Team::Ally, true},
        {"nothing remembered, no entry", Before::None, Team::None, Team::None, false},
        {"own team is never taken", Before::None, Team::None, Team::Enemy, false},
        {"lower priority is refused", Before::Live, Team::Ally, Team::Police, false},
        {"equal priority: the newest wins", Before::Live, Team::Ally, Team::Vehicle, true},
        {"higher priority wins", Before::Live, Team::Police, Team::Ally, true},
        {"no entry against a live one", Before::Live, Team::Ally, Team::None, false},
        {"a dead one gives way to anyone attackable", Before::Dead, Team::Ally, Team::None, true},
        {"a dead one gives way to a lower priority", Before::Dead, Team::Ally, Team::Police, true},
        {"a dead one still keeps out the own team", Before::Dead, Team::Ally, Team::Enemy, false},
        {"a vanished one gives way like a dead one", Before::Destroyed, Team::Ally, Team::None, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new npc for every row, so that no row starts with what the previous one remembered.
        MakeNpc(Priorities(), {}, {}, Team::Enemy);
        game::Character* remembered = nullptr;
        if (row.before != Before::None) {
            remembered = &Person(row.rememberedTeam);
            memoryOf->TrySetSource(remembered);
            // Ends the test if the first source was not taken, since the row would then have
            // nothing to replace.
            ASSERT_EQ(Remembered(), remembered);
            if (row.before == Before::Dead) remembered->SetHealth(0.0f);
            if (row.before == Before::Destroyed) {
                world.Destroy(remembered->GetGameObject());
                world.RunFrame(0.0f);
            }
        }
        game::Character& offered = Person(row.offeredTeam);
        // With a live Ally (2) remembered, Police (1) is refused because 1 is below 2, while
        // Vehicle (2) ties and replaces him. Once the Ally is dead his 2 no longer counts, and
        // even a person without an entry gets in.
        memoryOf->TrySetSource(&offered);
        if (row.replaced) {
            EXPECT_EQ(Remembered(), &offered);
        } else {
            // A dead source that was not replaced is still named, so the old pointer is expected,
            // while a destroyed one would read as null. In the rows with nothing remembered the
            // pointer is null already.
            EXPECT_EQ(Remembered(), row.before == Before::Destroyed ? nullptr : remembered);
        }
    }
}

TEST_F(DangerMemoryTest, AnAggressorStopsCountingWhenDeadDisabledOrGone) {
    MakeNpc(Priorities());
    game::Character& player = Person(Team::Ally);
    memoryOf->TrySetSource(&player);
    game::ITarget* source = nullptr;
    EXPECT_TRUE(memoryOf->TryGetLastDangerSource(source));

    player.SetEnabled(false);  // a despawned person is switched off
    EXPECT_FALSE(memoryOf->TryGetLastDangerSource(source));
    EXPECT_EQ(source, &player);  // still named, but not live
    player.SetEnabled(true);
    EXPECT_TRUE(memoryOf->TryGetLastDangerSource(source));

    world.Destroy(player.GetGameObject());
    world.RunFrame(0.0f);
    // The out parameter still holds the player from the call before, so the null below shows that
    // a failed call writes it too.
    EXPECT_FALSE(memoryOf->TryGetLastDangerSource(source));
    EXPECT_EQ(source, nullptr);  // the handle answers null, no dangling pointer
}

TEST_F(DangerMemoryTest, InitializeForgetsAndADisabledMemoryIgnoresOffers) {
    MakeNpc(Priorities());
    game::Character& player = Person(Team::Ally);
    memoryOf->TrySetSource(&player);
    memoryOf->Initialize();
    EXPECT_EQ(Remembered(), nullptr);

    memoryOf->SetEnabled(false);
    memoryOf->TrySetSource(&player);
    // The direct offer and the bus are separate ways in, and a disabled memory has to turn down
    // both.
    bus.Broadcast(*npc, game::DangerArgs(10.0f, game::DamageType::Gun, {}, &player));
    EXPECT_EQ(Remembered(), nullptr);
    memoryOf->SetEnabled(true);
    // The same notice is taken once the memory is enabled again, so the null above came from the
    // switch and not from the notice.
    bus.Broadcast(*npc, game::DangerArgs(10.0f, game::DamageType::Gun, {}, &player));
    EXPECT_EQ(Remembered(), &player);
}

// A targeted hit reaches the memory twice: with the target, then without.
TEST_F(DangerMemoryTest, DestinationConditionPicksWhichDeliveryCounts) {
    struct Row {
        Destination destination;
        bool hitOnOwner;
        // Dereferenced below without a check, so every row has to give a value.
        std::optional<bool> expectTargeted;  // remembered after the targeted delivery alone
        bool expectAfterBoth;
    };
    // For None the targeted delivery fails the condition and the untargeted one after it passes,
    // hence false and then true. For This with a hit on somebody else neither delivery fits, so
    // both are false.
    const Row rows[] = {
        {Destination::This, true, true, true},   {Destination::This, false, false, false},
        {Destination::Other, false, true, true}, {Destination::None, true, false, true},
        {Destination::Any, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.destination));
        game::DamageDestinationHitTriggerCondition condition(row.destination);
        auto settings = Priorities();
        settings.conditions = {&condition};
        MakeNpc(settings);
        game::Character& player = Person(Team::Ally);
        game::Character& victim = row.hitOnOwner ? *npc : Person(Team::None);
        const game::DangerArgs args(10.0f, game::DamageType::Gun, {}, &player);

        // The targeted delivery alone, as the bus's first event.
        bus.TargetedDanger().Raise(victim, args);
        EXPECT_EQ(Remembered() == &player, *row.expectTargeted);
        // Forgets the first result, so the second check sees only what the full broadcast does.
        memoryOf->Initialize();
        bus.Broadcast(victim, args);
        EXPECT_EQ(Remembered() == &player, row.expectAfterBoth);
    }
}

TEST_F(DangerMemoryTest, DangerWithoutSourceIsIgnoredAndPrioritiesFollowTheTeam) {
    MakeNpc(Priorities());
    game::Character& player = Person(Team::Ally);
    bus.Broadcast(*npc, game::DangerArgs(10.0f, game::DamageType::Gun, {}));
    EXPECT_EQ(Remembered(), nullptr);

    // The first call must overwrite -1 with 2 and the failing one must overwrite 2 with 0, so the
    // out parameter is written in both cases.
    int priority = -1;
    EXPECT_TRUE(memoryOf->TryGetPriority(&player, priority));
    EXPECT_EQ(priority, 2);
    EXPECT_FALSE(memoryOf->TryGetPriority(nullptr, priority));
    EXPECT_EQ(priority, 0);
}

}  // namespace
}  // namespace ai_test
