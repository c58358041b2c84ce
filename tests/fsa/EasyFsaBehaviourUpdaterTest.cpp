/*
 * Tests the component that drives state behaviours and transition listeners on behalf of the
 * machine. Build attaches the updater and lets each test add recording components before creation,
 * when the updater gathers what it will drive. Frames and triggers then make those components
 * write to a shared journal, whose order is compared. What was inactive at creation stays outside
 * the gathered set, even if it is activated later.
 */
#include "EasyMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace easy_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct UpdaterTest : ::testing::Test, EasyMachineFixture {
    RecordingBehaviour& AddBehaviour(engine::GameObject& parent, const std::string& name, bool perFrame,
                                     bool perStep, std::initializer_list<game::EasyStateBase*> states) {
        // Each behaviour gets a child object of its own, because the journal identifies it by
        // object name.
        auto& behaviour = world.CreateGameObject(name, &parent.GetTransform())
                              .AddComponent<RecordingBehaviour>(journal, perFrame, perStep);
        for (auto* state : states) behaviour.AddAcceptedState(state);
        return behaviour;
    }

    // Components in the world hold references to this, and it is destroyed before the world in the
    // base class, so they must not write to it during teardown.
    Journal journal;
};

// One frame of 0.02 s is one physics step, then one per-frame pass.
TEST_F(UpdaterTest, DrivesOnlyTheBehavioursOfTheCurrentStateInOrder) {
    Build([&](engine::GameObject& brain) {
        AddBehaviour(brain, "Walk", true, false, {idle});
        AddBehaviour(brain, "Aim", true, true, {alert, idle});
        AddBehaviour(brain, "Steer", false, true, {alert});
        AddBehaviour(brain, "Never", false, false, {idle, alert});
    });
    Frame();
    // The physics pass comes first, so Aim leads; the per-frame pass then follows creation order,
    // Walk before Aim. "Never" accepts both states but asks for neither pass.
    EXPECT_THAT(journal, ElementsAre("Aim.FixedUpdate@Idle", "Walk.Update@Idle", "Aim.Update@Idle"));
    journal.clear();
    fsa->Trigger(&noise);
    Frame();
    EXPECT_THAT(journal, ElementsAre("Aim.FixedUpdate@Alert", "Steer.FixedUpdate@Alert", "Aim.Update@Alert"));
}

TEST_F(UpdaterTest, SwitchesAndStoppedMachineSilenceTheirPass) {
    RecordingBehaviour* walk = nullptr;
    Build([&](engine::GameObject& brain) { walk = &AddBehaviour(brain, "Walk", true, true, {idle}); });
    Frame();
    journal.clear();

    // Each switch silences one pass: with this one off, the physics step still reaches Walk.
    updater->UpdateEnabled = false;
    Frame();
    EXPECT_THAT(journal, ElementsAre("Walk.FixedUpdate@Idle"));

    journal.clear();
    updater->UpdateEnabled = true;
    updater->FixedUpdateEnabled = false;
    Frame();
    EXPECT_THAT(journal, ElementsAre("Walk.Update@Idle"));

    journal.clear();
    updater->FixedUpdateEnabled = true;
    // Both passes are on again, so the silence comes from the behaviour's own enabled flag.
    walk->SetEnabled(false);
    Frame();
    EXPECT_THAT(journal, IsEmpty());

    walk->SetEnabled(true);
    // Walk is enabled and accepts Idle, yet a stopped machine drives nothing.
    fsa->Stop();
    Frame();
    EXPECT_THAT(journal, IsEmpty());
}

// A state the updater never gathered (its object was inactive at creation)
// has no table: every behaviour is tried and each filters itself.
TEST_F(UpdaterTest, StateNotGatheredTriesEveryBehaviourEachFilteringItself) {
    game::EasyState* hidden = nullptr;
    Build([&](engine::GameObject& brain) {
        engine::GameObject& hiddenObject = world.CreateGameObject("Hidden", &brain.GetTransform());
        hidden = &hiddenObject.AddComponent<game::EasyState>();
        hiddenObject.SetActive(false);
        // Idle has no shot transition in the fixture, so this entry is the one taken.
        idle->AddTransition(&shot, hidden);
        AddBehaviour(brain, "Walk", true, false, {idle});
        AddBehaviour(brain, "Lurk", true, false, {hidden});
        AddBehaviour(brain, "Static", false, false, {hidden});
    });
    Frame();
    journal.clear();
    fsa->Trigger(&shot);
    Frame();
    // Walk does not accept Hidden, and Static accepts it but wants neither pass, which leaves
    // Lurk.
    EXPECT_THAT(journal, ElementsAre("Lurk.Update@Hidden"));
}

TEST_F(UpdaterTest, BehavioursAndListenersInactiveAtCreationAreNeverDriven) {
    Build([&](engine::GameObject& brain) {
        AddBehaviour(brain, "Walk", true, false, {idle});
        AddBehaviour(brain, "Sleeping", true, false, {idle}).GetGameObject().SetActive(false);
        engine::GameObject& ear = world.CreateGameObject("Ear", &brain.GetTransform());
        ear.AddComponent<RecordingListener>(journal);
        ear.SetActive(false);
    });
    // Children 0 to 2 are the three states and 3 is Walk, so 4 and 5 are Sleeping and Ear. Waking
    // them after creation does not add them to the gathered set.
    root->GetTransform().GetChild(4).GetGameObject().SetActive(true);
    root->GetTransform().GetChild(5).GetGameObject().SetActive(true);
    Frame();
    EXPECT_THAT(journal, ElementsAre("Walk.Update@Idle"));
}

TEST_F(UpdaterTest, ListenersFilterOldAndNewStatesAndSeeSelfTransitions) {
    RecordingListener* toAlert = nullptr;
    RecordingListener* fromAlert = nullptr;
    Build([&](engine::GameObject& brain) {
        toAlert = &world.CreateGameObject("ToAlert", &brain.GetTransform())
                       .AddComponent<RecordingListener>(journal);
        // With the any-state flag off, the accepted list decides. The flag for the old state stays
        // on, so this listener hears entries to Alert from any state.
        toAlert->AcceptAnyNew = false;
        toAlert->AddAcceptedNewState(alert);
        fromAlert = &world.CreateGameObject("FromAlert", &brain.GetTransform())
                         .AddComponent<RecordingListener>(journal);
        fromAlert->AcceptAnyOld = false;
        fromAlert->AddAcceptedOldState(alert);
        fromAlert->AddAcceptedOldState(alert);
        fromAlert->RemoveAcceptedOldState(alert);  // one of the duplicates stays
        alert->AddTransition(&noise, alert);
    });
    Frame();
    fsa->Trigger(&noise);
    fsa->Trigger(&noise);
    fsa->Trigger(&calm);
    // Idle to Alert matches only ToAlert, Alert to Alert matches both in creation order, and Alert
    // to Idle matches only FromAlert. The first entry, null to Idle, matches neither.
    EXPECT_THAT(journal, ElementsAre("ToAlert:Idle->Alert", "ToAlert:Alert->Alert", "FromAlert:Alert->Alert",
                                     "FromAlert:Alert->Idle"));
    journal.clear();
    // The machine still moves to Alert, which ToAlert would accept, but the updater no longer
    // passes state changes on.
    updater->StateChangeEnabled = false;
    fsa->Trigger(&noise);
    EXPECT_THAT(journal, IsEmpty());
}

// The action receives states already cast to the listed types and is not called when one does not
// fit, such as the null old state of the first entry. That is why both pointers are used
// unchecked.
class EasyStatesOnlyListener : public game::typed::EasyTransitionListener<game::EasyState, game::EasyState> {
public:
    explicit EasyStatesOnlyListener(Journal& journal) : _journal(journal) {}

protected:
    void TransitionAction(Machine&, game::EasyState* oldState, game::EasyState* newState) override {
        _journal.push_back("typed:" + oldState->Name() + "->" + newState->Name());
    }

private:
    Journal& _journal;
};

TEST_F(UpdaterTest, TypedListenerActsOnlyWhenBothStatesAreOfItsKinds) {
    Build([&](engine::GameObject& brain) { brain.AddComponent<EasyStatesOnlyListener>(journal); });
    Frame();  // the first entry comes from no state
    fsa->Trigger(&noise);
    EXPECT_THAT(journal, ElementsAre("typed:Idle->Alert"));
}

}  // namespace
}  // namespace easy_test
