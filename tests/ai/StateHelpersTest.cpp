/*
 * Exercises the small components that hang on a state machine, its states or the person it steers.
 * Each test builds an Npc with MakeNpc, adding the component under test in a hook, then fires
 * triggers or runs frames and checks the outcome. Where triggers matter, RecordTriggers starts
 * collecting their names in a shared list, so its place in a test, and each clearing of the list,
 * decides what the next expectation sees.
 */
#include "AiFixture.h"

#include "Plugins/App/AI/AddPlayerAsDangerSource.h"
#include "Plugins/App/AI/AggressorTriggers.h"
#include "Plugins/App/AI/Broadcast/CharacterFsaStatesBus.h"
#include "Plugins/App/AI/Character_OnDied_Trigger.h"
#include "Plugins/App/AI/FsaInitializer.h"
#include "Plugins/App/AI/LookAtAggressor.h"
#include "Plugins/App/AI/ProtectionState.h"
#include "Plugins/App/AI/StateTimer.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Shared/Updates/Updater.h"
#include "Plugins/FSA/Components/Easy/FsaStates.h"

#include "Engine/Core/Errors.h"

#include <gmock/gmock.h>

namespace ai_test {
namespace {

using game::Team;
using ::testing::ElementsAre;

struct StateHelpersTest : AiTest {
    // Adds the component on a new child object of the parent. Given a state's object as parent,
    // this is how a timer or a protection pose is tied to that state.
    template <class T, class... A>
    T& Under(engine::GameObject& parent, const std::string& name, A&&... args) {
        return world.CreateGameObject(name, &parent.GetTransform()).AddComponent<T>(std::forward<A>(args)...);
    }
};

// Frames of 0.25 s add up exactly.
void Frames(engine::World& world, int count) {
    // A quarter is a power of two and has no rounding error in a float, so four frames make
    // exactly 1.0 and a test can name the very frame in which a timer is due.
    for (int i = 0; i < count; ++i) world.RunFrame(0.25f);
}

// The timer runs 0.75 s, is restarted by the second danger, and runs 0.75 s again without firing.
// Had the clock not restarted, the first frame after the re-entry would have reached 1.0 s. The
// fourth frame does reach it, so the limit itself already counts.
TEST_F(StateHelpersTest, StateTimerFiresFromItsTimeOnAndRestartsWithTheState) {
    game::StateTimer* timer = nullptr;
    MakeNpc({}, {}, [&](engine::GameObject&) {
        flee->AddTransition(&dangerTrigger, flee);  // a fresh danger keeps him running
        timer = &Under<game::StateTimer>(flee->GetGameObject(), "Timer", 1.0f, &calmTrigger);
    });
    RecordTriggers();
    Frames(world, 2);  // not in Flee yet: nothing counts
    EXPECT_EQ(timer->ElapsedTime(), 0.0f);
    fsa->Trigger(&dangerTrigger);
    Frames(world, 3);
    fsa->Trigger(&dangerTrigger);  // Flee to Flee: the clock starts over
    triggers.clear();
    Frames(world, 3);
    EXPECT_TRUE(triggers.empty());
    Frames(world, 1);
    EXPECT_THAT(triggers, ElementsAre("calm"));
    EXPECT_EQ(Current(), "Calm");
    // Firing moved the machine to Calm, and a timer whose state has been left reads zero again.
    EXPECT_EQ(timer->ElapsedTime(), 0.0f);
}

// Cower has no transition for calm here, so the trigger changes nothing and the clock runs on.
// After 0.75 s of silence the next frames stand at 1.0, 1.25 and 1.5 s, and each of them fires.
TEST_F(StateHelpersTest, StateTimerKeepsFiringWhileTheStateHasNoWayOut) {
    MakeNpc({}, {}, [&](engine::GameObject&) {
        Under<game::StateTimer>(cower->GetGameObject(), "Timer", 1.0f, &calmTrigger);
    });
    fsa->Trigger(&cowerTrigger);
    // Recording starts after the cower trigger, which therefore stays out of the expected list.
    RecordTriggers();
    Frames(world, 3);
    EXPECT_TRUE(triggers.empty());
    Frames(world, 3);
    EXPECT_THAT(triggers, ElementsAre("calm", "calm", "calm"));
}

// Each component fires only while the machine is in a state it accepts: the missing aggressor is
// reported in Flee, a newly active one in Calm. No transition uses became-active, so the machine
// stays in Calm through the first half and repeated firing would show up.
TEST_F(StateHelpersTest, AggressorTriggersFireOnTheirOwnConditions) {
    game::DangerMemory::Settings settings;
    settings.priorities = {{Team::Ally, 1}};
    game::TriggerWhenNoAggressor* none = nullptr;
    game::TriggerWhenDangerSourceBecomesActive* active = nullptr;
    game::EasyTrigger becameActive{"became-active"};
    game::EasyTrigger noAggressor{"no-aggressor"};
    MakeNpc(settings, {}, [&](engine::GameObject& b) {
        none = &b.AddComponent<game::TriggerWhenNoAggressor>(&noAggressor);
        none->AddAcceptedState(flee);
        active = &b.AddComponent<game::TriggerWhenDangerSourceBecomesActive>(&becameActive);
        active->AddAcceptedState(calm);
    });
    RecordTriggers();
    world.RunFrame(0.02f);
    EXPECT_TRUE(triggers.empty());  // calm and nobody about

    game::Character& player = MakePerson("Player", Team::Ally, {});
    game::Character& rival = MakePerson("Rival", Team::Ally, {});
    triggers.clear();
    memoryOf->TrySetSource(&player);
    world.RunFrame(0.02f);
    // A second frame with the same aggressor, to show that the trigger is not repeated.
    world.RunFrame(0.02f);
    EXPECT_THAT(triggers, ElementsAre("became-active"));  // once per aggressor

    triggers.clear();
    memoryOf->TrySetSource(&rival);  // a new one counts again
    world.RunFrame(0.02f);
    rival.SetHealth(0.0f);
    // This frame lets the component see that no live aggressor is left. The player counts afresh
    // afterwards although he was reported earlier, which gives two entries: the rival, then the
    // player.
    world.RunFrame(0.02f);
    memoryOf->TrySetSource(&player);  // the dead one gives way; the player is back
    world.RunFrame(0.02f);
    EXPECT_THAT(triggers, ElementsAre("became-active", "became-active"));

    // Leaving the state and coming back with the same aggressor counts as a new sighting.
    triggers.clear();
    fsa->Trigger(&dangerTrigger);
    world.RunFrame(0.02f);  // Flee with a live aggressor: no-aggressor stays quiet
    EXPECT_THAT(triggers, ElementsAre("danger"));
    // The only aggressor left dies while the machine is in Flee, the state in which his absence is
    // reported.
    player.SetHealth(0.0f);
    triggers.clear();
    world.RunFrame(0.02f);
    EXPECT_THAT(triggers, ElementsAre("no-aggressor"));
}

// Protection is switched by a component below Cower but takes effect on the person. Death is
// checked separately, through a trigger component on the brain.
TEST_F(StateHelpersTest, ProtectionFollowsItsStateAndDeathReachesTheMachine) {
    game::Protection* protection = nullptr;
    game::EasyTrigger died{"died"};
    MakeNpc({}, {}, [&](engine::GameObject& b) {
        Under<game::ProtectionState>(cower->GetGameObject(), "Pose");
        b.AddComponent<game::Character_OnDied_Trigger>(&died);
        cower->AddTransition(&cowerTrigger, cower);
        cower->AddTransition(&calmTrigger, calm);
    });
    protection = npc->GetComponent<game::Protection>();
    fsa->Trigger(&cowerTrigger);
    EXPECT_TRUE(protection->IsActive);
    // The order matters: entering before leaving would end with the protection off, although the
    // machine is still in Cower.
    fsa->Trigger(&cowerTrigger);  // to itself: out, then in again
    EXPECT_TRUE(protection->IsActive);
    fsa->Trigger(&calmTrigger);
    EXPECT_FALSE(protection->IsActive);

    // Recording begins only here, so the cower and calm triggers above do not mix with the one
    // caused by death.
    RecordTriggers();
    npc->Hit(game::DangerArgs(500.0f, game::DamageType::Gun, {}));
    EXPECT_THAT(triggers, ElementsAre("died"));
}

TEST_F(StateHelpersTest, SwitchingTheBehaviourBackOnRestartsItsMachineForItsListeners) {
    std::vector<std::string> journal;
    MakeNpc({}, {}, [&](engine::GameObject& b) {
        b.AddComponent<game::FsaInitializer>();
        Under<easy_test::RecordingListener>(b, "Listener", journal);
    });
    fsa->Trigger(&dangerTrigger);
    brain->SetActive(false);
    brain->SetActive(true);
    // Switching off adds no entry for leaving Flee. The restart is reported as coming from no
    // state at all, just like the first start.
    EXPECT_THAT(journal, ElementsAre("Listener:null->Calm", "Listener:Calm->Flee", "Listener:null->Calm"));
    EXPECT_EQ(Current(), "Calm");
}

// The order of the AddComponent calls is the whole point: the initializer is added when the object
// has a machine but no updater yet. The exception has to come out of Instantiate, so the entire
// build sits inside the expectation.
TEST_F(StateHelpersTest, InitializerAttachedBeforeTheUpdaterIsRefused) {
    EXPECT_THROW(world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& b = w.CreateGameObject("Brain");
        b.AddComponent<game::EasyFsa>();
        b.AddComponent<game::FsaInitializer>();
        b.AddComponent<game::EasyFsaBehaviourUpdater>();
        return b;
    }),
                 engine::InvalidOperationException);
}

TEST_F(StateHelpersTest, LookAtPointGoesToTheAggressorAndBack) {
    game::DangerMemory::Settings settings;
    settings.priorities = {{Team::Ally, 1}};
    engine::Transform* point = nullptr;
    MakeNpc(settings, [&](engine::GameObject& npcObject) {
        engine::GameObject& lookAt = world.CreateGameObject("LookAt", &npcObject.GetTransform());
        // This offset is the resting place, 1.5 up and 10 along z from the person, to which the
        // point must return.
        lookAt.GetTransform().SetLocalPosition({0.0f, 1.5f, 10.0f});
        lookAt.AddComponent<game::LookAtAggressor>();
        point = &lookAt.GetTransform();
        npcObject.AddComponent<game::Updater>(&npcObject.GetTransform());
    });
    game::Character& player = MakePerson("Player", Team::Ally, {4.0f, 0.0f, 4.0f});
    memoryOf->TrySetSource(&player);
    world.RunFrame(0.02f);
    EXPECT_EQ(point->Position(), player.WorldPosition());
    player.SetHealth(0.0f);
    world.RunFrame(0.02f);
    // Compared in local space, because the point has to be back at its offset from the person and
    // not merely at some place in the world.
    EXPECT_EQ(point->LocalPosition(), glm::vec3(0.0f, 1.5f, 10.0f));
}

TEST_F(StateHelpersTest, RunningAwayIsAnnouncedOncePerEntry) {
    game::CharacterFsaStatesBus* statesBus = nullptr;
    MakeNpc(
        {},
        [&](engine::GameObject& npcObject) {
            statesBus = &npcObject.AddComponent<game::CharacterFsaStatesBus>();
        },
        [&](engine::GameObject& b) {
            b.AddComponent<game::FsaStates>().SetRunAwayState(flee);
            // Without this transition the second danger trigger would be ignored, and the test
            // could not show that re-entering Flee stays unannounced.
            flee->AddTransition(&dangerTrigger, flee);
        });
    int announced = 0;
    statesBus->StartedRunningAway().Subscribe([&](game::CharacterFsaStatesBus&) { ++announced; });
    fsa->Trigger(&dangerTrigger);
    fsa->Trigger(&dangerTrigger);  // Flee to Flee
    EXPECT_EQ(announced, 1);
    fsa->Trigger(&calmTrigger);
    fsa->Trigger(&dangerTrigger);
    EXPECT_EQ(announced, 2);
}

// The player is created first, because the component looks for him as soon as it comes on, which
// already happens while MakeNpc builds the brain.
TEST_F(StateHelpersTest, PlayerBecomesTheAggressorEachTimeTheComponentIsSwitchedOn) {
    engine::GameObject& playerObject = world.Instantiate([](engine::World& w) -> engine::GameObject& {
        engine::GameObject& p = w.CreateGameObject("Player");
        p.AddComponent<game::Character>().SetInitialTeam(Team::Ally);
        p.AddComponent<game::Player>();
        return p;
    });
    game::DangerMemory::Settings settings;
    settings.priorities = {{Team::Ally, 1}};
    game::AddPlayerAsDangerSource* hostile = nullptr;
    MakeNpc(settings, {},
            [&](engine::GameObject& b) { hostile = &b.AddComponent<game::AddPlayerAsDangerSource>(); });
    game::ITarget* source = nullptr;
    EXPECT_TRUE(memoryOf->TryGetLastDangerSource(source));
    EXPECT_EQ(source, playerObject.GetComponent<game::Character>());
    // Wipes the memory, so the last expectation can pass only if switching the component on adds
    // the player again.
    memoryOf->Initialize();
    hostile->SetEnabled(false);
    hostile->SetEnabled(true);
    EXPECT_TRUE(memoryOf->TryGetLastDangerSource(source));
}

}  // namespace
}  // namespace ai_test
