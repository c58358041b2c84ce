/*
 * Tests the machine component inside a running world: starting, stopping, moving on triggers, and
 * the components that react to it. Build wires the machine as a template, a frame starts it, and
 * triggers then move it through Idle, Alert and Dead. Its own events and the calls to listeners go
 * into one journal, so the tests also fix their relative order. That order depends on who
 * subscribed first, which is why some tests record from inside the Build callback and others after
 * it.
 */
#include "EasyMachine.h"

#include "Engine/Core/Errors.h"
#include "Plugins/FSA/Components/Easy/EasyFsaTerminalStopper.h"
#include "Plugins/FSA/Components/Easy/EasyStateOnlyObject.h"
#include "Plugins/FSA/Components/Easy/FsaStates.h"
#include "Plugins/Validation/ComponentValidationErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace easy_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct EasyFsaTest : ::testing::Test, EasyMachineFixture {
    Journal journal;
};

TEST_F(EasyFsaTest, RunsOnFirstFrameAndTellsListenersOfTheEntry) {
    Build([&](engine::GameObject& brain) { brain.AddComponent<RecordingListener>(journal); });
    RecordEvents(*fsa, journal);
    EXPECT_FALSE(fsa->IsRunning());
    Frame();
    // The updater subscribed during creation and the recorder only after Build, so the listener's
    // line comes before StateChanged.
    EXPECT_THAT(journal, ElementsAre("Ran", "Brain:null->Idle", "StateChanged(null,Idle)"));
    EXPECT_EQ(fsa->CurrentState(), idle);
}

TEST_F(EasyFsaTest, TerminalStopperStopsInsideStateChangedAndLaterTriggersWaitForRun) {
    Build([&](engine::GameObject& brain) {
        brain.AddComponent<game::EasyFsaTerminalStopper>();
        RecordEvents(*fsa, journal);  // ahead of the updater, which drives the stopper
    });
    Frame();
    fsa->Trigger(&noise);
    journal.clear();
    fsa->Trigger(&shot);
    // The stopper acts while StateChanged is being raised, so "Stopped" falls between the change
    // and the trigger event, which is still raised although the machine has stopped.
    EXPECT_THAT(journal, ElementsAre("StateChanged(Alert,Dead)", "Stopped", "TriggerReceived(Shot)"));
    EXPECT_FALSE(fsa->IsRunning());
    EXPECT_TRUE(fsa->IsInTerminalState());

    journal.clear();
    // Dead has no calm transition, and the machine is stopped as well, so nothing is recorded; Run
    // then starts over from Idle, not from Dead.
    fsa->Trigger(&calm);
    EXPECT_THAT(journal, IsEmpty());
    fsa->Run();
    EXPECT_THAT(journal, ElementsAre("Ran", "StateChanged(null,Idle)"));
}

TEST_F(EasyFsaTest, DisabledMachineChangesStateSilently) {
    Build([&](engine::GameObject& brain) { brain.AddComponent<RecordingListener>(journal); });
    Frame();
    RecordEvents(*fsa, journal);
    journal.clear();
    // Disabling mutes both the machine's events and the listeners, but the transition itself still
    // happens.
    fsa->SetEnabled(false);
    fsa->Trigger(&noise);
    EXPECT_EQ(fsa->CurrentState(), alert);
    EXPECT_THAT(journal, IsEmpty());

    // The missed move to Alert is not replayed; the next report simply starts from Alert.
    fsa->SetEnabled(true);
    fsa->Trigger(&calm);
    EXPECT_THAT(journal,
                ElementsAre("Brain:Alert->Idle", "StateChanged(Alert,Idle)", "TriggerReceived(Calm)"));
}

TEST_F(EasyFsaTest, TriggersMatchByAssetIdentityAndFirstListedEntryWins) {
    // Has the same name as the fixture's trigger but is a different object, so it must not match.
    game::EasyTrigger otherNoise("Noise");
    Build([&](engine::GameObject&) {
        idle->AddTransition(&noise, dead);  // listed after Idle -noise-> Alert
    });
    Frame();
    fsa->Trigger(&otherNoise);
    EXPECT_EQ(fsa->CurrentState(), idle);
    fsa->Trigger(&noise);
    EXPECT_EQ(fsa->CurrentState(), alert);
}

// An entry without a target would leave a running machine with no state.
TEST_F(EasyFsaTest, EntryWithoutTargetThrowsAndKeepsCurrentState) {
    Build([&](engine::GameObject&) { idle->AddTransition(&calm, nullptr); });
    Frame();
    RecordEvents(*fsa, journal);
    try {
        fsa->Trigger(&calm);
        // FAIL returns from the test, so the checks after the catch run only if the error was
        // thrown.
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "State Idle has no target state for trigger Calm.");
    }
    EXPECT_EQ(fsa->CurrentState(), idle);
    EXPECT_TRUE(fsa->IsRunning());
    // The error comes before any event, so not even TriggerReceived is recorded for the failed
    // trigger.
    EXPECT_THAT(journal, IsEmpty());
    fsa->Trigger(&noise);
    EXPECT_EQ(fsa->CurrentState(), alert);
}

TEST_F(EasyFsaTest, CallsBeforeCreationAreLoggedAndIgnored) {
    LogCapture log;
    engine::GameObject& brain = world.CreateGameObject("Sleeper");
    // Deactivated before the machine is attached, so the machine's creation hook does not run and
    // each of the three calls logs one error.
    brain.SetActive(false);
    auto& sleeper = brain.AddComponent<game::EasyFsa>();
    sleeper.Run();
    sleeper.Trigger(&noise);
    sleeper.Stop();
    EXPECT_FALSE(sleeper.IsRunning());
    EXPECT_EQ(sleeper.CurrentState(), nullptr);
    EXPECT_THAT(log.Lines, ElementsAre("error Sleeper: FSA was not initialized yet.",
                                       "error Sleeper: FSA was not initialized yet.",
                                       "error Sleeper: FSA was not initialized yet."));
}

TEST_F(EasyFsaTest, RunOnStartWithoutInitialStateLogsAndStaysStopped) {
    LogCapture log;
    // Runs after Build has set Idle as the initial state, so this overrides it.
    Build([&](engine::GameObject&) { fsa->SetSerializedInitialState(nullptr); });
    Frame();
    EXPECT_FALSE(fsa->IsRunning());
    EXPECT_THAT(log.Lines, ElementsAre("error Brain: Initial state is not set, cannot run now."));
}

TEST_F(EasyFsaTest, RunOnStartOffLeavesMachineStopped) {
    Build([&](engine::GameObject&) { fsa->SetRunOnStart(false); });
    Frame();
    EXPECT_FALSE(fsa->IsRunning());
    fsa->Run();
    EXPECT_EQ(fsa->CurrentState(), idle);
}

// Restarts a running machine whenever its object is enabled again, as a pooled
// character's respawn does.
class Restarter : public engine::Behaviour {
protected:
    void OnEnable() override {
        auto* fsa = GetComponent<game::EasyFsa>();
        // On the first enable, during creation, the machine is not running yet, so nothing happens
        // and the normal start is left alone. The pointer is not checked: this component needs a
        // machine on the same object.
        if (fsa->IsRunning()) {
            fsa->Stop();
            fsa->Run();
        }
    }
};

// Enable hooks on one object run in attach order: the machine must be attached
// before its updater and before anything that restarts it, or the restart is
// raised before anyone listens.
TEST_F(EasyFsaTest, RestartOnReenableReachesListenersWhenMachineIsAttachedFirst) {
    Build([&](engine::GameObject& brain) {
        brain.AddComponent<Restarter>();
        brain.AddComponent<RecordingListener>(journal);
    });
    Frame();
    fsa->Trigger(&noise);
    journal.clear();
    root->SetActive(false);
    root->SetActive(true);
    // Stopping adds no line, as listeners hear only state changes. The restart enters Idle from no
    // state, not from Alert.
    EXPECT_THAT(journal, ElementsAre("Brain:null->Idle"));
    EXPECT_EQ(fsa->CurrentState(), idle);
}

TEST_F(EasyFsaTest, RestarterAttachedBeforeMachineRestartsUnheard) {
    // Built by hand because Build attaches the machine first. The fixture's updater, alert and
    // dead pointers stay null in this test.
    root = &world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& brain = w.CreateGameObject("Brain");
        brain.AddComponent<Restarter>();
        fsa = &brain.AddComponent<game::EasyFsa>();
        brain.AddComponent<game::EasyFsaBehaviourUpdater>();
        brain.AddComponent<RecordingListener>(journal);
        idle = &AddState(w, brain, "Idle");
        fsa->SetSerializedInitialState(idle);
        return brain;
    });
    Frame();
    // Drops the line from the normal start, so the empty journal below concerns the restart alone.
    journal.clear();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_THAT(journal, IsEmpty());
}

// In each row the target starts in the opposite of the expected state, so a component that did
// nothing would fail.
struct StateOnlyCase {
    const char* name;
    game::EasyStateOnlyObject::Mode mode;
    bool enterListed;
    bool initiallyActive;
    bool expectActive;
};
void PrintTo(const StateOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

class EasyStateOnlyObjectTest : public EasyFsaTest, public ::testing::WithParamInterface<StateOnlyCase> {};

TEST_P(EasyStateOnlyObjectTest, FollowsModeAndStates) {
    const StateOnlyCase& c = GetParam();
    engine::GameObject& target = world.CreateGameObject("Marker");
    Build([&](engine::GameObject& brain) {
        auto& only = brain.AddComponent<game::EasyStateOnlyObject>();
        only.SetMode(c.mode);
        only.SetTargetObject(&target);
        only.AddState(alert);
    });
    // The machine is started by hand so that the entry to Idle, which already sets the target, is
    // over before the row's starting value is applied.
    fsa->SetRunOnStart(false);
    Frame();
    fsa->Run();
    target.SetActive(c.initiallyActive);
    if (c.enterListed) {
        fsa->Trigger(&noise);
    } else {
        fsa->Stop();
        // Idle is the initial state, so stopping and running again is a simple way to enter it
        // once more.
        fsa->Run();  // enters Idle, which is not listed
    }
    EXPECT_EQ(target.ActiveSelf(), c.expectActive);
}

using Mode = game::EasyStateOnlyObject::Mode;
INSTANTIATE_TEST_SUITE_P(
    Modes, EasyStateOnlyObjectTest,
    ::testing::Values(StateOnlyCase{"ActiveShownInListed", Mode::Active, true, false, true},
                      StateOnlyCase{"ActiveHiddenElsewhere", Mode::Active, false, true, false},
                      StateOnlyCase{"InactiveHiddenInListed", Mode::Inactive, true, true, false},
                      StateOnlyCase{"InactiveShownElsewhere", Mode::Inactive, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EasyFsaTest, StateOnlyObjectWithoutTargetLogsError) {
    LogCapture log;
    Build([&](engine::GameObject& brain) { brain.AddComponent<game::EasyStateOnlyObject>().AddState(idle); });
    Frame();
    EXPECT_THAT(log.Lines, ElementsAre("error Brain: Target object is not set."));
}

TEST_F(EasyFsaTest, UpdaterWithoutMachineFailsWhenCreated) {
    engine::GameObject& lonely = world.CreateGameObject("Lonely");
    try {
        // The object is active and not part of a template, so creation happens inside this call
        // and the error comes straight out of it.
        lonely.AddComponent<game::EasyFsaBehaviourUpdater>();
        FAIL() << "no error";
    } catch (const game::ComponentValidationError& e) {
        EXPECT_STREQ(e.what(), "Component of type EasyFsa was not found in Lonely.");
    }
}

TEST_F(EasyFsaTest, FsaStatesFindsMachineOnFirstRead) {
    Build([&](engine::GameObject& brain) { brain.AddComponent<game::FsaStates>().SetRunAwayState(alert); });
    auto* states = root->GetComponent<game::FsaStates>();
    // The component was never given a machine; it finds the one on its own object.
    EXPECT_EQ(states->Fsa(), fsa);
    EXPECT_EQ(states->RunAwayState(), alert);
}

}  // namespace
}  // namespace easy_test
