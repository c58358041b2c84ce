/*
 * Shared equipment for the tests of the component-based machine: a ready-made machine in a world,
 * components that write down what they are told, and a capture for log lines. A test derives from
 * the fixture, calls Build to create the machine, then Frame to start it and let time pass. The
 * recorders all write text into a journal owned by the test, so calls from different sources can
 * be compared as one sequence.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"
#include "Plugins/FSA/Components/Easy/EasyTransitionListener.h"

#include <memory>
#include <string>
#include <vector>

namespace easy_test {

using game::EasyTriggerRef;
using Machine = game::IFsa<EasyTriggerRef>;
using State = game::IState<EasyTriggerRef>;

// A state interface has no name, so this casts across to the engine object behind it. A null
// pointer makes the cast yield null, which is how the entry from no state comes to read "null".
inline std::string NameOf(const State* state) {
    const auto* object = dynamic_cast<const engine::Object*>(state);
    return object != nullptr ? object->Name() : "null";
}

// Everything the test components saw, in order.
using Journal = std::vector<std::string>;

class RecordingBehaviour : public game::EasyStateBehaviour {
public:
    // Keeps a reference to the journal, which must therefore outlive the component's last call.
    RecordingBehaviour(Journal& journal, bool perFrame, bool perStep)
        : _journal(journal), _perFrame(perFrame), _perStep(perStep) {}

    bool UpdateEnabled() const override { return _perFrame; }
    bool FixedUpdateEnabled() const override { return _perStep; }

protected:
    void OnUpdate(float, Machine& fsa) override {
        // The state is read from the machine at the time of the call, so the line shows where the
        // machine stood when the behaviour ran.
        _journal.push_back(Name() + ".Update@" + NameOf(fsa.CurrentState()));
    }
    void OnFixedUpdate(float, Machine& fsa) override {
        _journal.push_back(Name() + ".FixedUpdate@" + NameOf(fsa.CurrentState()));
    }

private:
    Journal& _journal;
    bool _perFrame;
    bool _perStep;
};

class RecordingListener : public game::EasyTransitionListener {
public:
    explicit RecordingListener(Journal& journal) : _journal(journal) {}

protected:
    void TransitionAction(Machine&, State* oldState, State* newState) override {
        _journal.push_back(Name() + ":" + NameOf(oldState) + "->" + NameOf(newState));
    }

private:
    Journal& _journal;
};

// Writes the machine component's own events.
inline void RecordEvents(game::EasyFsa& fsa, Journal& journal) {
    fsa.SubscribeRan([&journal](Machine&) { journal.push_back("Ran"); });
    fsa.SubscribeStopped([&journal](Machine&) { journal.push_back("Stopped"); });
    fsa.SubscribeTriggerReceived([&journal](Machine&, const EasyTriggerRef& trigger) {
        journal.push_back("TriggerReceived(" + trigger->Name() + ")");
    });
    fsa.SubscribeStateChanged([&journal](Machine&, const game::StateChangeArgs<EasyTriggerRef>& args) {
        journal.push_back("StateChanged(" + NameOf(args.OldState) + "," + NameOf(args.NewState) + ")");
    });
}

// Collects log lines as "level context: message" while alive.
class LogCapture {
public:
    LogCapture() {
        // The listener holds this object's address, which is why copying is disabled and the
        // destructor removes it.
        engine::log::SetListener(
            [this](engine::log::Level level, std::string_view context, std::string_view message) {
                // Indexed by the numeric value of the level, so the order must match the engine's
                // enumeration.
                static const char* const kLevels[] = {"debug", "info", "warning", "error"};
                Lines.push_back(std::string(kLevels[static_cast<int>(level)]) + " " + std::string(context) +
                                ": " + std::string(message));
            });
    }
    // Clears the listener no matter who set it, so two captures must not be alive at the same
    // time.
    ~LogCapture() { engine::log::SetListener({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines;
};

// A machine "Brain" with states Idle, Alert and Dead (terminal):
// Idle -noise-> Alert -shot-> Dead, Alert -calm-> Idle.
// Built as a template, so the creation hooks run once everything is wired.
class EasyMachineFixture {
public:
    // The switch is static, not part of one world. It is on for the fixture's lifetime and ends up
    // off, whatever it was before.
    EasyMachineFixture() { engine::World::SetRethrowExceptions(true); }
    ~EasyMachineFixture() { engine::World::SetRethrowExceptions(false); }

    // `extra` adds more components to the machine's object before creation.
    game::EasyFsa& Build(const std::function<void(engine::GameObject& root)>& extra = {}) {
        // The callback only assembles the object; creation hooks run after it returns. The
        // fixture's pointers are filled in along the way.
        root = &world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& brain = w.CreateGameObject("Brain");
            fsa = &brain.AddComponent<game::EasyFsa>();
            updater = &brain.AddComponent<game::EasyFsaBehaviourUpdater>();
            idle = &AddState(w, brain, "Idle");
            alert = &AddState(w, brain, "Alert");
            dead = &AddState(w, brain, "Dead");
            dead->SetIsTerminal(true);
            idle->AddTransition(&noise, alert);
            alert->AddTransition(&calm, idle);
            alert->AddTransition(&shot, dead);
            fsa->SetSerializedInitialState(idle);
            // Comes last, so the callback can use fsa, updater and the three states, and can still
            // change what was set above before the hooks see it.
            if (extra) extra(brain);
            return brain;
        });
        return *fsa;
    }

    static game::EasyState& AddState(engine::World& w, engine::GameObject& parent, const std::string& name) {
        return w.CreateGameObject(name, &parent.GetTransform()).AddComponent<game::EasyState>();
    }

    // Advances by exactly one fixed step, which gives one physics pass and one per-frame pass.
    void Frame() { world.RunFrame(world.GetTime().FixedDeltaTime()); }

    engine::World world;
    // Transitions match a trigger by identity, so tests fire the addresses of these objects.
    game::EasyTrigger noise{"Noise"}, calm{"Calm"}, shot{"Shot"};
    // These pointers are null until Build sets them, and the objects belong to the world.
    engine::GameObject* root = nullptr;
    game::EasyFsa* fsa = nullptr;
    game::EasyFsaBehaviourUpdater* updater = nullptr;
    game::EasyState* idle = nullptr;
    game::EasyState* alert = nullptr;
    game::EasyState* dead = nullptr;
};

}  // namespace easy_test
