#include "GameFixture.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Revive/Revival.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include <algorithm>

namespace {

using engine::KeyCode;

class RevivalFixture : public GameFixture {
protected:
    game::Character& Player() const { return *scene.player; }
    void Kill() { Player().Hit(game::DangerArgs(1000.0f, game::DamageType::Gun, forward)); }
    int IndexOf(const game::WeaponConfig& kind) const {
        const auto& weapons = scene.arsenal->Weapons();
        const auto found = std::find_if(weapons.begin(), weapons.end(), [&](const game::Weapon* weapon) {
            return &weapon->Config() == &kind;
        });
        return static_cast<int>(found - weapons.begin());
    }
};

// Killed holding the rocket launcher with 3 rockets left, the player revived by the debug key
// stands up where he fell, whole, with the launcher in his hands and its 3 rockets, and the
// session counts again; the restart at the start that stands in for the death screen is off.
TEST_F(RevivalFixture, TheDebugKeyRevivesInPlaceWithHealthAndArsenal) {
    Frames(5);  // once the session save has been read
    const game::WeaponConfig& launcher = game::WeaponContent::Get(content.registry, "rocket_launcher");
    scene.arsenal->AddOwnedWeapon(launcher);
    scene.arsenal->SetProjectilesCount(launcher, 3, false);
    scene.arsenal->SetEquippedWeaponIndex(IndexOf(launcher));
    KeyDown(KeyCode::W);
    Frames(60);
    KeyUp(KeyCode::W);
    ASSERT_EQ(Equipped(), IndexOf(launcher));
    Kill();
    Frames(60);
    ASSERT_EQ(Equipped(), IndexOf(launcher)) << "dead";
    ASSERT_FALSE(Player().IsAlive());
    ASSERT_TRUE(scene.session.score->IsFrozen());
    const glm::vec3 died = PlayerPosition();
    ASSERT_GT(glm::distance(died, start), 2.0f);

    HoldKey(KeyCode::F5, 1);
    EXPECT_TRUE(Player().IsAlive());
    EXPECT_FLOAT_EQ(Player().Health(), Player().MaxHealth());
    EXPECT_EQ(Equipped(), IndexOf(launcher));
    EXPECT_TRUE(scene.arsenal->OwnsWeapon(launcher));
    EXPECT_EQ(scene.arsenal->GetProjectilesCount(launcher), 3);
    EXPECT_FALSE(scene.session.score->IsFrozen());
    Frames(300);
    EXPECT_TRUE(Player().IsAlive());
    EXPECT_LT(glm::distance(PlayerPosition(), died), 1.5f) << "revived in place, not sent to the start";

    // And plays on.
    KeyDown(KeyCode::W);
    Frames(30);
    KeyUp(KeyCode::W);
    EXPECT_GT(glm::distance(PlayerPosition(), died), 1.0f);
}

// The key does nothing to a living player.
TEST_F(RevivalFixture, TheDebugKeyLeavesTheLivingAlone) {
    Player().Hit(game::DangerArgs(30.0f, game::DamageType::Gun, forward));
    HoldKey(KeyCode::F5, 1);
    EXPECT_FLOAT_EQ(Player().Health(), Player().MaxHealth() - 30.0f);
}

// Revived in a seat, the player is out of the car through the forced exit before anything is
// reset: out, beside it, the seat free.
TEST_F(RevivalFixture, ARevivalInACarLeavesTheSeatFirst) {
    game::Car& car = ParkSedanBesidePlayer();
    HoldKey(KeyCode::E, 1);
    Frames(150);
    ASSERT_EQ(PlayerPassenger().State(), game::PassengerState::Inside);
    Player().GetGameObject().GetComponent<game::Revival>()->Revive();
    Frames(1);
    EXPECT_EQ(PlayerPassenger().State(), game::PassengerState::Outside);
    EXPECT_FALSE(Player().GetTransform().IsChildOf(car.GetTransform()));
    game::IPassenger* occupant = nullptr;
    EXPECT_FALSE(car.DriverSit().TryGetPassenger(occupant));
    EXPECT_TRUE(Player().IsAlive());
    Frames(60);
    EXPECT_LT(glm::distance(PlayerPosition(), car.GetTransform().Position()), 4.0f);
}

}  // namespace
