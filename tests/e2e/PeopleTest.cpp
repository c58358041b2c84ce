/*
 * Tests how the city's people behave by running the scene and watching their state machines,
 * navigation agents and danger memories. A test usually recasts people with a chosen behaviour,
 * places them relative to the player's start, provokes them and then runs frames until the
 * reaction shows. States are compared by name, so renaming a state breaks these tests.
 */
#include "GameFixture.h"

#include "Plugins/App/AI/BehaviourCensus.h"
#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Plugins/App/AI/Movement/DestinationProvider.h"
#include "Plugins/App/AI/Movement/Destinations/StateDestinationProviders.h"
#include "Plugins/App/City/WalkingArea.h"

namespace {

// The scene's people, driven through the game as it runs.
class PeopleTest : public GameFixture {
protected:
    // The state is reached through its engine::Object side, which carries the name. No current
    // state, or one that is not an engine::Object, reads as "none"; the person must have an active
    // state machine.
    std::string StateOf(const game::Character& person) const {
        const game::EasyFsa* fsa = person.GetComponent<game::ChooseBehaviour>()->ActiveFsa();
        const auto* state = dynamic_cast<const engine::Object*>(fsa->CurrentState());
        return state != nullptr ? state->Name() : "none";
    }

    // The scene's first person, made to play the behaviour and standing at position (on the
    // pavement where the scene's targets stand, who are sent away).
    game::Character& Cast(const std::string& behaviour, glm::vec3 position) {
        for (game::Character* target : scene.targets) target->GetGameObject().SetActive(false);
        game::Character& person = *scene.people.front();
        person.GetComponent<game::ChooseBehaviour>()->SetBehaviour(
            content.behaviours->FindBehaviour(behaviour)->type);
        // Off and on again: the agent is placed on the mesh where the body now stands.
        person.GetGameObject().SetActive(false);
        person.GetTransform().SetPositionAndRotation(position, scene.player->GetTransform().Rotation());
        person.GetGameObject().SetActive(true);
        // Lets the new behaviour start before the caller looks at its state.
        Frames(2);
        return person;
    }

    game::ITarget* AggressorOf(const game::Character& person) const {
        game::ITarget* source = nullptr;
        person.GetComponent<game::DangerMemory>()->TryGetLastDangerSource(source);
        return source;
    }

    float DistanceToPlayer(const game::Character& person) const {
        return glm::distance(person.GetTransform().Position(), PlayerPosition());
    }
};

TEST_F(PeopleTest, PeopleWalkTheCityAtTheirPoints) {
    ASSERT_GT(scene.people.size(), 10u);
    std::vector<glm::vec3> before;
    for (const game::Character* person : scene.people) before.push_back(person->GetTransform().Position());
    Frames(600);
    int walked = 0;
    for (std::size_t i = 0; i < scene.people.size(); ++i) {
        const glm::vec3 now = scene.people[i]->GetTransform().Position();
        // Straight-line distance between the two moments, so someone who walked out and came back
        // does not count.
        walked += glm::distance(before[i], now) > 3.0f ? 1 : 0;
        EXPECT_NEAR(now.y, before[i].y, 1.0f) << "stays on the ground";
    }
    // Integer arithmetic: with 11 people 33 / 4 gives 8, so at least 9 must have walked.
    EXPECT_GT(walked, static_cast<int>(scene.people.size()) * 3 / 4);
    EXPECT_EQ(game::BehaviourCensus::Of(scene.people).fleeing, 0);
}

TEST_F(PeopleTest, APistolShotNextToACalmPedestrianMakesHimFleeFromThePlayer) {
    // Ten metres behind the player and slightly to his left, so it is the shot itself, not a
    // wound, that has to alarm him.
    game::Character& pedestrian = Cast("calm_pedestrian", start - forward * 10.0f - right * 0.32f);
    ASSERT_EQ(StateOf(pedestrian), "Walk");
    scene.arsenal->SetEquippedWeaponIndex(1);
    Frames(30);
    Click();  // along the pavement, past him
    EXPECT_EQ(AggressorOf(pedestrian), scene.player);
    std::string state;
    // Polled each frame because he may pass through other states first; the loop ends at the first
    // sight of "Flee".
    for (int frame = 0; frame < 360 && state != "Flee"; ++frame) {
        Frames(1);
        state = StateOf(pedestrian);
    }
    ASSERT_EQ(state, "Flee") << "within six seconds, cowering first or not";
    // Away from the player: his goal lies farther off than he stands, and he runs.
    Frames(60);
    const auto& agent = *pedestrian.GetComponent<engine::NavMeshAgent>();
    // The 20 m margin tells a real escape goal from an ordinary nearby walking point.
    EXPECT_GT(glm::distance(agent.Destination(), PlayerPosition()), DistanceToPlayer(pedestrian) + 20.0f);
    EXPECT_GT(glm::length(agent.Velocity()), 3.0f);
    EXPECT_GE(game::BehaviourCensus::Of(scene.people).fleeing, 1);
}

TEST_F(PeopleTest, APunchOnAFighterIsPunchedBack) {
    game::Character& fighter = Cast("fighter", start - right * 1.4f);
    // Otherwise his walk could carry him out of reach before the first punch.
    fighter.GetComponent<engine::NavMeshAgent>()->SetSpeed(0.0f);  // standing until he fights
    // 480 of the window's 1280 pixels at 240 degrees a width is a quarter turn, to the left where
    // he stands.
    TurnCamera(-480.0f);
    HoldKey(engine::KeyCode::W, 30);  // up against him
    // Up to three tries, since one punch need not land; it stops once he fights, leaving the rest
    // to him.
    for (int punch = 0; punch < 3 && StateOf(fighter) != "Fight"; ++punch) {
        Click();
        Frames(40);
    }
    ASSERT_EQ(StateOf(fighter), "Fight");
    EXPECT_EQ(AggressorOf(fighter), scene.player);
    Frames(240);
    EXPECT_LT(scene.player->Health(), 100.0f) << "hit back with his fists";
}

TEST_F(PeopleTest, AnArmedGangsterStopsAtWeaponRangeAndShoots) {
    game::Character& gangster = Cast("armed_gangster", start - forward * 30.0f - right * 0.32f);
    // Keeps the player alive as a target for the full ten seconds.
    scene.player->SetInvincible(true);
    int shots = 0;
    game::Gun* pistol = nullptr;
    for (game::Weapon* weapon : gangster.GetComponentInChildren<game::CharacterArsenal>()->Weapons()) {
        if (auto* gun = dynamic_cast<game::Gun*>(weapon)) pistol = gun;
    }
    ASSERT_NE(pistol, nullptr);
    pistol->Shot().Subscribe([&](game::Gun&, const glm::vec3&, const glm::vec3&) { ++shots; });
    // The player has done nothing to him, so the grudge is planted directly in his memory.
    gangster.GetComponent<game::DangerMemory>()->TrySetSource(scene.player);
    Frames(600);
    EXPECT_EQ(StateOf(gangster), "Fight");
    // Half of 25 m is 12.5 m; the bounds leave room for braking and for the 30 m approach ending a
    // little early or late.
    const float distance = DistanceToPlayer(gangster);
    EXPECT_GT(distance, 9.0f) << "stops short of the player";
    EXPECT_LT(distance, 16.0f) << "at half the pistol's 25 m";
    EXPECT_GT(shots, 3);
}

// Calm pedestrians queued on the pavement behind the player, beyond the reach of a drawn gun but
// within earshot, hear a machine-gun burst fired the other way: most of them run off.
TEST_F(PeopleTest, AMachineGunBurstSendsMostCalmPedestriansWithinEarshotRunning) {
    for (game::Character* target : scene.targets) target->GetGameObject().SetActive(false);
    const game::BehaviourType* calm = content.behaviours->FindBehaviour("calm_pedestrian")->type;
    std::vector<game::Character*> crowd;
    std::vector<float> before;
    for (std::size_t i = 0; i < scene.people.size() && crowd.size() < 12; ++i) {
        game::Character& person = *scene.people[i];
        person.GetComponent<game::ChooseBehaviour>()->SetBehaviour(calm);
        // Places run from 14 m for the first to 14 + 2 * 11 = 36 m for the twelfth, alternating
        // between two lines so that they do not stand in one file.
        const float behind = 14.0f + 2.0f * static_cast<float>(crowd.size());
        const float aside = crowd.size() % 2 == 0 ? -0.7f : 0.1f;
        person.GetGameObject().SetActive(false);
        person.GetTransform().SetPositionAndRotation(start - forward * behind + right * aside,
                                                     scene.player->GetTransform().Rotation());
        person.GetGameObject().SetActive(true);
        crowd.push_back(&person);
        before.push_back(behind);
    }
    ASSERT_EQ(crowd.size(), 12u);

    const game::WeaponConfig& machineGun = game::WeaponContent::Get(content.registry, "machine_gun");
    // Each press needs its own frame down and frame up, or the second would not register as a new
    // press.
    KeyDown(engine::KeyCode::G);  // the rifle
    Frames(1);
    KeyUp(engine::KeyCode::G);
    Frames(1);
    KeyDown(engine::KeyCode::G);  // the machine gun
    Frames(1);
    KeyUp(engine::KeyCode::G);
    Frames(1);
    // Compares addresses: the weapon must use the very config object held by the registry.
    ASSERT_EQ(&scene.arsenal->EquippedWeapon().Config(), &machineGun);
    for (const game::Character* person : crowd)
        ASSERT_EQ(StateOf(*person), "Walk") << "a drawn gun is not seen";

    int rounds = 0;
    dynamic_cast<game::Gun&>(scene.arsenal->EquippedWeapon())
        .Shot()
        .Subscribe([&](game::Gun&, const glm::vec3&, const glm::vec3&) { ++rounds; });
    // The button stays down for a second, so one pull has to give more than five rounds.
    Push(engine::InputEventType::MouseDown, static_cast<int>(engine::MouseButton::Left));
    Frames(60);
    Push(engine::InputEventType::MouseUp, static_cast<int>(engine::MouseButton::Left));
    ASSERT_GT(rounds, 5);

    // Remembers anyone seen fleeing at any frame, since a person may have calmed down again by the
    // end.
    std::vector<bool> fled(crowd.size(), false);
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < crowd.size(); ++i) fled[i] = fled[i] || StateOf(*crowd[i]) == "Flee";
    }
    int running = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        if (!fled[i]) continue;
        ++running;
        // Compared with his starting place, so someone who entered "Flee" but ran towards the
        // player or stayed put fails.
        EXPECT_GT(DistanceToPlayer(*crowd[i]), before[i] + 2.0f)
            << "person " << i << " runs away from the shots";
    }
    // Two of the twelve may stay calm without failing the test.
    EXPECT_GE(running, 10) << "of 12 within 14 to 36 m";
}

}  // namespace
