#include "GameFixture.h"

#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/Police/PossibleSitFilter.h"
#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/HealthComponent.h"
#include "Plugins/App/Loader/ScenePolice.h"
#include "Plugins/App/Spawning/Police/OnDanger_SpawnPolice.h"
#include "Plugins/App/Spawning/Police/PoliceSpawner.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Scripts/Missions/IPoliceWatch.h"

#include "Plugins/App/Spawning/Police/IPoliceSupply.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::KeyCode;

class PoliceFixture : public GameFixture {
protected:
    game::PoliceSpawner& Spawner() const { return *scene.police.spawner; }
    game::OnDanger_SpawnPolice& Summoner() const { return *scene.police.summoner; }

    // A shot by the player into the air: a miss is gun danger from him.
    void PlayerShoots() {
        content.bus.Broadcast(game::DangerArgs(0.0f, game::DamageType::Gun, forward, scene.player));
    }
    glm::vec3 OfficerPosition(int index) const {
        return Spawner().GetPoliceman(index)->GetTransform().Position();
    }
    game::CharacterInVehicle& PassengerOf(int index) const {
        return *Spawner().GetPoliceman(index)->GetComponentInChildren<game::CharacterInVehicle>();
    }
    void KillOfficer(int index) {
        game::Character& officer = *Spawner().GetPoliceman(index);
        officer.Hit(game::DangerArgs(1000.0f, game::DamageType::Gun, forward, scene.player));
    }
    // Whole seconds of play in coarse frames.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) runtime.RunFrame(0.1f);
    }
    std::vector<glm::vec3> LowestRatedPoints(int count) const {
        std::vector<glm::vec3> points;
        for (const engine::Transform* point : Spawner().SpawnPoints()) points.push_back(point->Position());
        std::sort(points.begin(), points.end(),
                  [&](glm::vec3 a, glm::vec3 b) { return Summoner().Rate(a) < Summoner().Rate(b); });
        points.resize(static_cast<std::size_t>(count));
        return points;
    }
};

// The player's gun summons four units, each a car with an officer either side, at the four points
// rated lowest; more shots while they live summon nobody.
TEST_F(PoliceFixture, ThePlayersDangerSummonsTheFirstWaveAtTheBestPoints) {
    Frames(2);
    ASSERT_GE(Spawner().SpawnPoints().size(), 4u);
    const std::vector<glm::vec3> best = LowestRatedPoints(4);
    PlayerShoots();
    ASSERT_EQ(Spawner().PolicemenCount(), 8);
    for (int unit = 0; unit < 4; ++unit) {
        const glm::vec3 a = Spawner().GetPoliceman(2 * unit)->GetTransform().Position();
        const glm::vec3 b = Spawner().GetPoliceman(2 * unit + 1)->GetTransform().Position();
        const glm::vec3 point = best[static_cast<std::size_t>(unit)];
        EXPECT_NEAR(glm::distance((a + b) * 0.5f, point), 0.0f, 0.05f) << "unit " << unit << " at its point";
        EXPECT_NEAR(glm::distance(a, b), 4.0f, 0.05f) << "either side of the car";
        EXPECT_EQ(Spawner().GetPoliceman(2 * unit)->GetTeam(), game::Team::Police);
    }
    PlayerShoots();
    Frames(10);
    EXPECT_EQ(Spawner().PolicemenCount(), 8) << "no second wave while the first lives";
    EXPECT_EQ(Spawner().PolicemenAlive(), 8);
}

// What a mission asks before it lets the player escape: the scene's watch is the summoner, and it
// says yes while an officer lives and no once they have all gone.
TEST_F(PoliceFixture, MissionsSeeWhetherThePoliceAreAbout) {
    const game::IPoliceWatch* watch = world.FindObjectOfType<game::IPoliceWatch>();
    ASSERT_EQ(watch, static_cast<const game::IPoliceWatch*>(&Summoner()));
    Frames(2);
    EXPECT_FALSE(watch->AnyPoliceAlive());
    PlayerShoots();
    EXPECT_TRUE(watch->AnyPoliceAlive());
    scene.player->GetTransform().SetPosition(start + glm::vec3(0.0f, 0.0f, 500.0f));
    Frames(2);
    EXPECT_FALSE(watch->AnyPoliceAlive());
    scene.player->GetTransform().SetPosition(start);  // the next test's player starts where this one left him
}

// Danger caused by anyone else, or of a kind outside the mask, summons nobody.
TEST_F(PoliceFixture, DangerNotCausedByThePlayerSummonsNobody) {
    Frames(2);
    game::Character& bystander = *scene.people.front();
    content.bus.Broadcast(game::DangerArgs(0.0f, game::DamageType::Gun, forward, &bystander));
    content.bus.Broadcast(*scene.player, game::DangerArgs(10.0f, game::DamageType::Gun, forward, &bystander));
    content.bus.Broadcast(game::DangerArgs(0.0f, game::DamageType::GunPotential, forward, scene.player));
    Frames(5);
    EXPECT_EQ(Spawner().PolicemenCount(), 0);
}

// A killed officer holds off new waves for 30 s and brings one more unit after 30 s, but only if
// some officer is still alive then.
TEST_F(PoliceFixture, AKilledOfficerBringsOneMoreUnitAndHoldsOffWaves) {
    Frames(2);
    PlayerShoots();
    ASSERT_EQ(Spawner().PolicemenCount(), 8);
    KillOfficer(0);
    ASSERT_TRUE(Summoner().RemainingTime().has_value());
    EXPECT_TRUE(Summoner().CooldownLeft().has_value());
    EXPECT_EQ(Spawner().PolicemenCount(), 8) << "the kill's own danger summons nobody";
    Seconds(29.0f);
    EXPECT_EQ(Spawner().PolicemenCount(), 8);
    Seconds(1.5f);
    EXPECT_EQ(Spawner().PolicemenCount(), 10) << "one unit more";
    EXPECT_FALSE(Summoner().RemainingTime().has_value());
}

TEST_F(PoliceFixture, WithEveryOfficerDeadNoWaveComesDuringTheCooldownNorAReinforcement) {
    Frames(2);
    PlayerShoots();
    ASSERT_EQ(Spawner().PolicemenCount(), 8);
    for (int i = 0; i < 8; ++i) KillOfficer(i);
    EXPECT_FALSE(Summoner().AnyPoliceAlive());
    Seconds(10.0f);
    PlayerShoots();
    EXPECT_EQ(Spawner().PolicemenAlive(), 0) << "within the cooldown";
    Seconds(21.0f);
    EXPECT_EQ(Spawner().PolicemenAlive(), 0) << "no reinforcement with nobody alive";
    PlayerShoots();
    EXPECT_EQ(Spawner().PolicemenAlive(), 8) << "the cooldown is over";
}

// Far from every living officer, the player is left alone: all of them go on the same frame, the
// dead stay where they lie.
TEST_F(PoliceFixture, GettingFarAwayDespawnsThemAll) {
    Frames(2);
    PlayerShoots();
    KillOfficer(3);
    game::Character& dead = *Spawner().GetPoliceman(3);
    std::vector<game::Character*> living;
    for (int i = 0; i < 8; ++i)
        if (i != 3) living.push_back(Spawner().GetPoliceman(i));
    Frames(1);
    ASSERT_EQ(Spawner().PolicemenCount(), 8);
    scene.player->GetTransform().SetPosition(start + glm::vec3(0.0f, 0.0f, 500.0f));
    Frames(2);
    EXPECT_EQ(Spawner().PolicemenCount(), 0);
    for (const game::Character* officer : living) EXPECT_FALSE(officer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(dead.GetGameObject().ActiveSelf());
    scene.player->GetTransform().SetPosition(start);
    Seconds(31.0f);  // past the pause the kill began
    PlayerShoots();
    EXPECT_EQ(Spawner().PolicemenAlive(), 8) << "a new wave when he shoots again";
    EXPECT_NE(std::find(living.begin(), living.end(), Spawner().GetPoliceman(0)), living.end())
        << "officers sent away come again";
}

// Officers set down beyond walking range take their cars, drive at the player and get out close to
// him.
TEST_F(PoliceFixture, OfficersFarAwayDriveUpToThePlayerAndGetOutNearHim) {
    Frames(2);
    PlayerShoots();
    ASSERT_EQ(Spawner().PolicemenCount(), 8);
    float farthestAtStart = 0.0f;
    for (int i = 0; i < 8; ++i)
        farthestAtStart = std::max(farthestAtStart, glm::distance(OfficerPosition(i), PlayerPosition()));
    ASSERT_GT(farthestAtStart, 25.0f) << "some officer starts too far to walk";

    // Drivers stuck for good get out wherever they are; some driver gets out near him.
    std::vector<float> fastest(8, 0.0f);
    std::vector<bool> driving(8, false);
    float nearestExit = 1e9f;
    int frames = 0;
    // Kept alive: shot dead, he would be nobody's aggressor and the chase would end.
    game::Character& health = *scene.player;
    for (; frames < 60 * 60 && nearestExit >= 16.0f; ++frames) {
        health.SetHealth(health.MaxHealth());
        Frames(1);
        for (std::size_t i = 0; i < 8; ++i) {
            game::CarSit* sit = nullptr;
            const bool drives = PassengerOf(static_cast<int>(i)).CanDrive(sit);
            if (drives) fastest[i] = std::max(fastest[i], sit->GetCar().Speed());
            if (driving[i] && !drives && fastest[i] > 3.0f)
                nearestExit = std::min(nearestExit,
                                       glm::distance(OfficerPosition(static_cast<int>(i)), PlayerPosition()));
            driving[i] = drives;
        }
    }
    EXPECT_GT(*std::max_element(fastest.begin(), fastest.end()), 3.0f)
        << "a police car moved under its driver";
    EXPECT_LT(nearestExit, 16.0f) << "no driver got out near the player within a minute";
}

// Cowards keep off the streets while the police are about: their walk turns to flight within the
// trigger's period once officers arrive, and not before.
TEST_F(PoliceFixture, CowardsRunWhileThePoliceAreAbout) {
    game::Character& coward = *scene.people.front();
    auto& chooser = *coward.GetComponent<game::ChooseBehaviour>();
    chooser.SetBehaviour(content.behaviours->FindBehaviour("coward")->type);
    const auto state = [&] {
        const auto* current = dynamic_cast<const engine::Object*>(chooser.ActiveFsa()->CurrentState());
        return current != nullptr ? current->Name() : std::string("none");
    };
    Seconds(3.0f);
    ASSERT_EQ(state(), "Walk") << "no police, no flight";
    // Sent without a shot, so nothing but their presence can scare him.
    Spawner().SpawnPolice(1, [&](const engine::Transform& a, const engine::Transform& b) {
        return Summoner().Rate(a.Position()) < Summoner().Rate(b.Position()) ? -1 : 1;
    });
    ASSERT_TRUE(Summoner().AnyPoliceAlive());
    Seconds(2.2f);
    EXPECT_EQ(state(), "Flee");
}

// A supply that only counts what it is asked for.
class CountingPoliceSupply final : public engine::Behaviour, public game::IPoliceSupply {
public:
    game::Character& GetOfficer(glm::vec3, glm::quat) override {
        ++asked;
        throw std::logic_error("no officers here");
    }
    game::Car& GetCar(glm::vec3, glm::quat) override {
        ++asked;
        throw std::logic_error("no cars here");
    }
    void Despawn(game::Character&) override {}
    int GenerationOf(const game::Character&) const override { return 0; }
    int asked = 0;
};

// With no spawn point to send them to, no unit is asked for and the error is logged.
TEST_F(PoliceFixture, ASpawnerWithoutPointsSendsNobodyAndSaysSo) {
    engine::GameObject& station = world.CreateGameObject("Empty Station");
    auto& supply = station.AddComponent<CountingPoliceSupply>();
    auto& spawner = station.AddComponent<game::PoliceSpawner>();
    Frames(1);
    ASSERT_TRUE(spawner.SpawnPoints().empty());
    std::vector<std::string> errors;
    engine::log::SetListener([&](engine::log::Level level, std::string_view, std::string_view message) {
        if (level == engine::log::Level::Error) errors.emplace_back(message);
    });
    spawner.SpawnPolice(4, [](const engine::Transform&, const engine::Transform&) { return -1; });
    engine::log::SetListener({});
    EXPECT_EQ(supply.asked, 0);
    EXPECT_EQ(spawner.PolicemenCount(), 0);
    EXPECT_THAT(errors, ::testing::ElementsAre("No police spawning points: no police sent."));
}

// Which seats an officer may take: any free seat of a working car with a colleague at the wheel,
// the wheel of a free working car, nothing else.
TEST_F(PoliceFixture, OfficersTakeFreeSeatsOfWorkingCarsBesideColleaguesOnly) {
    Frames(5);
    PlayerShoots();
    game::Character& officer = *Spawner().GetPoliceman(0);
    game::PossibleSitFilter* filter =
        officer.GetGameObject().GetComponentInChildren<game::PossibleSitFilter>();
    ASSERT_NE(filter, nullptr);
    auto seat = [](const game::Car& car, game::CarSitType type) -> const game::CarSit& {
        for (const game::CarSit* sit : car.Sits())
            if (sit->Is(type)) return *sit;
        throw std::runtime_error("no such seat");
    };
    game::Car& empty = *scene.parkedCars.front();
    game::Car& broken = *scene.parkedCars.at(1);
    game::Car& driven = *scene.occupiedCar;
    broken.GetGameObject().GetComponent<game::HealthComponent>()->SetHealth(0.0f);
    ASSERT_FALSE(broken.IsWorking());

    struct Case {
        const char* what;
        const game::CarSit& sit;
        game::Team driverTeam;
        bool accepted;
    };
    const Case cases[] = {
        {"the wheel of a free car", seat(empty, game::CarSitType::Driver), game::Team::None, true},
        {"beside nobody", seat(empty, game::CarSitType::Passenger), game::Team::None, false},
        {"the wheel of a broken car", seat(broken, game::CarSitType::Driver), game::Team::None, false},
        {"a wheel somebody holds", seat(driven, game::CarSitType::Driver), game::Team::Police, false},
        {"beside a stranger", seat(driven, game::CarSitType::Passenger), game::Team::None, false},
        {"beside a colleague", seat(driven, game::CarSitType::Passenger), game::Team::Police, true},
    };
    for (const Case& c : cases) {
        scene.seatedDriver->OverrideTeam(c.driverTeam);
        EXPECT_EQ(filter->CanJoin(c.sit), c.accepted) << c.what;
        EXPECT_EQ(filter->IsTrue(c.sit), c.accepted) << c.what << " (no path asked)";
    }
}

}  // namespace
