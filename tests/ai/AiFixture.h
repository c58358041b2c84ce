/*
 * Gives each AI test a world of its own, people to put into it and one character whose state
 * machine is driven by triggers. MakeNpc comes first, as it sets the pointers that RecordTriggers,
 * Current and the tests use. After that a test fires the fixture's triggers at the machine or
 * feeds the memory, and compares states and triggers by name.
 */
#pragma once

#include "fsa/EasyMachine.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Protection.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ai_test {

using easy_test::Machine;
using easy_test::NameOf;
using easy_test::State;
using game::EasyTriggerRef;

// A person "Npc" with a danger memory and one machine "Brain": Calm -danger-> Flee -calm-> Calm,
// Calm -cower-> Cower. Extra components go on through the hooks before anything is created.
class AiTest : public testing::Test {
protected:
    // The switch belongs to the World class and not to one world, so the destructor has to turn it
    // off again for the tests that follow.
    AiTest() { engine::World::SetRethrowExceptions(true); }
    ~AiTest() override { engine::World::SetRethrowExceptions(false); }

    using Hook = std::function<void(engine::GameObject&)>;

    game::Character& MakePerson(const std::string& name, game::Team team, glm::vec3 position) {
        engine::GameObject& object = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& person = w.CreateGameObject(name);
            person.AddComponent<game::Character>().SetInitialTeam(team);
            return person;
        });
        object.GetTransform().SetPosition(position);
        world.RunFrame(0.0f);  // the aim point follows in the late phase
        return *object.GetComponent<game::Character>();
    }

    // person: on the Npc before the memory; brain: on the machine's object after its updater.
    game::Character& MakeNpc(game::DangerMemory::Settings memory = {}, const Hook& person = {},
                             const Hook& brainHook = {}, game::Team team = game::Team::None) {
        // A test may bring its own bus; without one the memory gets the fixture's, so that events
        // sent on bus are meant for this memory.
        if (memory.eventBus == nullptr) memory.eventBus = &bus;
        engine::GameObject& root = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& npc = w.CreateGameObject("Npc");
            npc.AddComponent<game::Character>().SetInitialTeam(team);
            npc.AddComponent<game::Protection>();
            if (person) person(npc);
            npc.AddComponent<game::DangerMemory>(memory);
            engine::GameObject& b = w.CreateGameObject("Brain", &npc.GetTransform());
            fsa = &b.AddComponent<game::EasyFsa>();
            b.AddComponent<game::EasyFsaBehaviourUpdater>();
            // The states are stored in the members before the brain hook runs, so hooks can attach
            // components and transitions to them. The members npc and memoryOf are set only after
            // Instantiate returns and must not be used in a hook.
            calm = &AddState(b, "Calm");
            flee = &AddState(b, "Flee");
            cower = &AddState(b, "Cower");
            // Cower gets no transition out and no state leads to itself; a test that needs either
            // adds it in its brain hook.
            calm->AddTransition(&dangerTrigger, flee);
            calm->AddTransition(&cowerTrigger, cower);
            flee->AddTransition(&calmTrigger, calm);
            fsa->SetSerializedInitialState(calm);
            brain = &b;
            if (brainHook) brainHook(b);
            return npc;
        });
        npc = root.GetComponent<game::Character>();
        memoryOf = root.GetComponent<game::DangerMemory>();
        world.RunFrame(0.0f);  // the machine runs on its first frame
        return *npc;
    }

    // Each state sits on a child object of its own, so a test can hang components under one state
    // alone.
    game::EasyState& AddState(engine::GameObject& parent, const std::string& name) {
        return world.CreateGameObject(name, &parent.GetTransform()).AddComponent<game::EasyState>();
    }

    // The machine's triggers as they arrive, by name.
    void RecordTriggers() {
        fsa->SubscribeTriggerReceived([this](Machine&, const EasyTriggerRef& trigger) {
            triggers.push_back(trigger ? trigger->Name() : "none");
        });
    }

    std::string Current() const { return NameOf(fsa->CurrentState()); }

    // The bus and the triggers are declared before the world and so destroyed after it: the memory
    // and the transitions inside the world were given their addresses.
    game::DangerEventBus bus;
    game::EasyTrigger dangerTrigger{"danger"};
    game::EasyTrigger cowerTrigger{"cower"};
    game::EasyTrigger calmTrigger{"calm"};
    std::vector<std::string> triggers;
    engine::World world;
    // Null until MakeNpc has run; a second call points them at the new character.
    game::Character* npc = nullptr;
    game::DangerMemory* memoryOf = nullptr;
    engine::GameObject* brain = nullptr;
    game::EasyFsa* fsa = nullptr;
    game::EasyState* calm = nullptr;
    game::EasyState* flee = nullptr;
    game::EasyState* cower = nullptr;
};

}  // namespace ai_test
