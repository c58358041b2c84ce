/*
 * Fires guns at known distances and checks the order of their events, the damage, and the rules
 * for cooldown, reload, stun and switching. Shooter builds the armed ally, equips a gun and
 * subscribes to it; the events of the gun and of any Target then go into one shared log, so a test
 * can compare the whole sequence. Shooter or another assignment of arsenal has to come before
 * Target, which measures from the pistol's muzzle. Tests clear the log after setup when just the
 * later events matter.
 */
#include "WeaponsFixture.h"

#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/App/Weapons/Shotgun.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace {

using namespace weapons_test;
using game::WeaponLoadout;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// An ally facing +Z with a pistol (damage 10, range 20, clip 5) out, everything it does logged.
class GunTest : public WeaponsTest {
protected:
    // Equips before it subscribes, so events raised by drawing the gun stay out of the log. It
    // also fills arsenal and stun, which the tests use afterwards.
    game::Gun& Shooter(std::vector<game::ProjectileCount> projectiles,
                       int index = WeaponLoadout::kPistolIndex) {
        arsenal = &ArmedPerson("Shooter", {0, 0, 0}, game::Team::Ally, std::move(projectiles), &stun);
        arsenal->SetEquippedWeaponIndex(index);
        game::Gun& gun = WeaponAt<game::Gun>(*arsenal, index);
        Listen(gun);
        return gun;
    }

    // Logs one gun. A test that fires a weapon other than the one given to Shooter has to call
    // this for it as well.
    void Listen(game::Gun& gun) {
        gun.Shot().Subscribe([this](game::Gun&, const glm::vec3& origin, const glm::vec3&) {
            log.push_back("shot");
            lastOrigin = origin;
        });
        gun.Hit().Subscribe([this](game::Gun&, const engine::RaycastHit& hit) {
            log.push_back("hit " + hit.collider->Name());
        });
        gun.Missed().Subscribe(
            [this](game::Gun&, const glm::vec3&, const glm::vec3&) { log.push_back("missed"); });
        gun.Used().Subscribe([this](game::Weapon&) { log.push_back("used"); });
    }

    // Reads the pistol's muzzle whatever weapon is equipped, so each loadout used with it includes
    // a pistol, even in the shotgun test.
    game::Character& Target(const std::string& name, float surfaceDistance, game::Team team) {
        // The swept sphere (0.25) touches the capsule (0.3) after surfaceDistance.
        const glm::vec3 muzzle =
            WeaponAt<game::Gun>(*arsenal, WeaponLoadout::kPistolIndex).ShootFromPosition();
        // 0.55 is the sphere's 0.25 plus the capsule's 0.3. For a distance of 19.5 the centre
        // stands 20.05 from the muzzle, and the sphere touches after 19.5.
        engine::GameObject& target = Person(name, {muzzle.x, 0.0f, muzzle.z + surfaceDistance + 0.55f}, team);
        auto& character = *target.GetComponent<game::Character>();
        character.WasHit().Subscribe([this](game::IHittable&, const game::DangerArgs& args) {
            log.push_back(fmt::format("damage {}", args.Damage));
        });
        return character;
    }

    void UseIfPossible(game::Weapon& weapon) {
        if (weapon.CanBeUsed()) weapon.Use();
    }

    game::CharacterArsenal* arsenal = nullptr;
    ManualStun* stun = nullptr;
    std::vector<std::string> log;
    glm::vec3 lastOrigin{0.0f};
};

struct ShotCase {
    const char* name;
    const char* target;  // "wall", "ally", "enemy" or "" for nothing
    float distance;
    std::vector<std::string> expected;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class GunShot : public GunTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(GunShot, RaisesShotThenHitThenDamageOrMissed) {
    const ShotCase& c = GetParam();
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 20}});
    const std::string target = c.target;
    if (target == "wall") {
        const glm::vec3 muzzle = gun.ShootFromPosition();
        engine::GameObject& wall = world.CreateGameObject("Wall");
        // 0.75 is half the wall's depth of 1 plus the sphere's radius of 0.25. At distance 5 the
        // centre is 5.75 away, the front face 5.25, and the sphere touches after 5.
        wall.GetTransform().SetPosition({muzzle.x, 1.0f, muzzle.z + c.distance + 0.75f});
        wall.AddComponent<engine::BoxCollider>().SetSize({4, 4, 1});
    } else if (target == "ally") {
        Target("Friend", c.distance, game::Team::Ally);
    } else if (target == "enemy") {
        Target("Enemy", c.distance, game::Team::Enemy);
    }
    log.clear();

    UseIfPossible(gun);

    EXPECT_THAT(log, ElementsAreArray(c.expected));
    // Creation moved 5 of the 20 rounds into the clip, and each case costs one of them, whether it
    // hits or not.
    EXPECT_EQ(gun.BulletsInClip(), 4);
}

// "missed" means that nobody was hurt, so a wall or an ally gives both a hit and a miss. The enemy
// distances sit on either side of two limits: 19.5 and 20.5 around the range of 20, where damage
// halves, and 90 and 101 around the end of the cast.
INSTANTIATE_TEST_SUITE_P(
    Cases, GunShot,
    ::testing::Values(
        ShotCase{"WallAbsorbsTheShot", "wall", 5.0f, {"shot", "hit Wall", "missed", "used"}},
        ShotCase{"AllyTakesNoDamage", "ally", 5.0f, {"shot", "hit Friend", "missed", "used"}},
        ShotCase{"EnemyInRangeTakesFullDamage", "enemy", 19.5f, {"shot", "hit Enemy", "damage 10", "used"}},
        ShotCase{"EnemyPastRangeTakesHalf", "enemy", 20.5f, {"shot", "hit Enemy", "damage 5", "used"}},
        ShotCase{"EnemyFarPastRangeTakesHalf", "enemy", 90.0f, {"shot", "hit Enemy", "damage 5", "used"}},
        ShotCase{"EnemyBeyondTheCastIsMissed", "enemy", 101.0f, {"shot", "missed", "used"}},
        ShotCase{"NothingThere", "", 0.0f, {"shot", "missed", "used"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunTest, CooldownKeepsTheGunBusyInclusively) {
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 20}});
    gun.Use();
    EXPECT_TRUE(gun.IsBusy());
    Frames(3);  // 0.375 s of a 0.5 s cooldown
    EXPECT_FALSE(gun.CanBeUsed());
    // 0.125 and 0.5 are exact in binary, so four frames add up to exactly 0.5 s and really test
    // the equal case. The gun is still busy there and becomes free one frame later.
    Frames(1);  // exactly the cooldown
    EXPECT_TRUE(gun.IsBusy());
    Frames(1);
    EXPECT_TRUE(gun.CanBeUsed());
}

TEST_F(GunTest, EmptyClipWithoutReserveRefusesQuietly) {
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 1}});
    // The single round went into the clip at creation, which leaves the reserve at 0.
    ASSERT_EQ(gun.BulletsInClip(), 1);
    UseIfPossible(gun);
    // 0.625 s, longer than the 0.5 s cooldown, so the refusal below comes from the empty clip and
    // not from a busy gun.
    Frames(5);
    log.clear();

    gun.Use();

    EXPECT_THAT(log, IsEmpty());  // no shot, no use
    EXPECT_FALSE(gun.IsBusy());   // neither a reload nor a new cooldown
    // Starts at a value the call would not return, to show that it writes 0 even when it reports
    // no reload.
    float remaining = -1.0f;
    EXPECT_FALSE(gun.TryGetRemainingReloadTime(remaining));
    EXPECT_EQ(remaining, 0.0f);
}

TEST_F(GunTest, EmptyClipReloadsFromTheReserve) {
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 1}});
    UseIfPossible(gun);
    // Added after the last round is fired, so the clip stays empty while the reserve holds 3.
    arsenal->SetProjectilesCount(pistol, 3, false);
    std::vector<int> reserves;
    // Subscribed after the reserve is set, so that reserves records just the change made by the
    // reload.
    arsenal->ProjectileCountChanged().Subscribe(
        [&](game::CharacterArsenal& a, const game::WeaponConfig& kind) {
            reserves.push_back(a.GetProjectilesCount(kind));
        });
    Frames(5);
    log.clear();

    gun.Use();  // empty: starts the reload instead of firing
    float remaining = 0.0f;
    ASSERT_TRUE(gun.TryGetRemainingReloadTime(remaining));
    EXPECT_EQ(remaining, 1.0f);
    EXPECT_TRUE(gun.IsBusy());
    // 0.875 s of the 1 s reload: the rounds move at its end, all at once, not one by one along the
    // way.
    Frames(7);
    EXPECT_EQ(gun.BulletsInClip(), 0);
    Frames(1);

    EXPECT_FALSE(gun.TryGetRemainingReloadTime(remaining));
    // The clip has room for 5 but the reserve gives 3, so the clip is part full and the reserve
    // ends at 0 after a single change event.
    EXPECT_EQ(gun.BulletsInClip(), 3);
    EXPECT_EQ(arsenal->GetProjectilesCount(pistol), 0);
    EXPECT_THAT(reserves, ElementsAre(0));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(GunTest, ReloadSpendsARestoredReserveAboveTheMaximum) {
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 5}});
    gun.SetBulletsInClip(0);
    arsenal->SetProjectilesCount(pistol, 500, true);  // as a restored save writes it back

    gun.Reload();
    Frames(8);

    EXPECT_EQ(gun.BulletsInClip(), 5);
    // 500 - 5 = 495: the reload subtracts from the restored number and does not first cut it down
    // to a maximum.
    EXPECT_EQ(arsenal->GetProjectilesCount(pistol), 495);
}

TEST_F(GunTest, EquippingAnEmptyGunReloadsAndUnequippingCancels) {
    Shooter({{&fists, 0}, {&pistol, 20}, {&rifle, 20}});
    game::Gun& rifleGun = WeaponAt<game::Gun>(*arsenal, WeaponLoadout::kRifleIndex);
    rifleGun.SetBulletsInClip(0);
    float remaining = 0.0f;

    arsenal->SetEquippedWeaponIndex(WeaponLoadout::kRifleIndex);
    // Drawing the gun with an empty clip is enough to start the reload; neither Use nor Reload is
    // called.
    ASSERT_TRUE(rifleGun.TryGetRemainingReloadTime(remaining));
    EXPECT_EQ(remaining, 2.0f);
    // 0.5 s of the 2 s reload, so the switch back to the pistol falls in the middle of it.
    Frames(4);
    arsenal->SetEquippedWeaponIndex(WeaponLoadout::kPistolIndex);

    EXPECT_FALSE(rifleGun.TryGetRemainingReloadTime(remaining));
    EXPECT_EQ(rifleGun.BulletsInClip(), 0);
    // 20 - 4 = 16. A cancelled reload takes nothing from the reserve, and emptying the clip by
    // hand gave nothing back to it.
    EXPECT_EQ(arsenal->GetProjectilesCount(rifle), 16);  // 4 went into the clip at creation
}

TEST_F(GunTest, GunDrawnAndFiredInOneFrameFiresFromTheHand) {
    arsenal =
        &ArmedPerson("Shooter", {0, 0, 0}, game::Team::Ally, {{&fists, 0}, {&pistol, 20}, {&rifle, 20}});
    Frames(1);
    // Moves the shooter with no frame run before the shot. An origin remembered from the last
    // frame would lie near x = 0 and fail the check against 40 below.
    arsenal->GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    game::Gun& rifleGun = WeaponAt<game::Gun>(*arsenal, WeaponLoadout::kRifleIndex);
    Listen(rifleGun);

    arsenal->SetEquippedWeaponIndex(WeaponLoadout::kRifleIndex);
    rifleGun.Use();

    const glm::vec3 muzzle = rifleGun.ShootFrom().Position();
    EXPECT_THAT(log, ElementsAre("shot", "missed", "used"));
    EXPECT_NEAR(lastOrigin.x, muzzle.x, 1e-4f);
    EXPECT_NEAR(lastOrigin.y, muzzle.y, 1e-4f);
    EXPECT_NEAR(lastOrigin.z, muzzle.z, 1e-4f);
    EXPECT_GT(lastOrigin.x, 40.0f);
}

TEST_F(GunTest, StunCancelsAReloadAndBlocksUse) {
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 20}});
    gun.Use();
    // Lets the cooldown of the first shot run out, so that Reload starts on a gun that is free.
    Frames(5);
    gun.Reload();
    Frames(1);
    float remaining = 0.0f;
    ASSERT_TRUE(gun.TryGetRemainingReloadTime(remaining));

    stun->stunned = true;
    EXPECT_FALSE(gun.CanBeUsed());
    // CanBeUsed refuses at once, whereas the reload is checked after a frame has run with the stun
    // on.
    Frames(1);

    EXPECT_FALSE(gun.TryGetRemainingReloadTime(remaining));
    EXPECT_EQ(gun.BulletsInClip(), 4);
    stun->stunned = false;
    gun.Reload();
    ASSERT_TRUE(gun.TryGetRemainingReloadTime(remaining));
    // The full 1 s again: a cancelled reload starts over and does not go on from where it stopped.
    EXPECT_EQ(remaining, 1.0f);
}

TEST_F(GunTest, EmptyGunIsSwappedForTheNextOneWithRounds) {
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 1}, {&rifle, 0}, {&machineGun, 30}});
    Frames(1);  // the switch listens from its first frame
    gun.Use();
    Frames(1);
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), WeaponLoadout::kPistolIndex);  // 0.125 s < 0.25 s
    Frames(1);
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), WeaponLoadout::kMachineGunIndex);  // the empty rifle skipped
}

TEST_F(GunTest, WithEveryGunEmptyTheEmptyGunStays) {
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 1}, {&rifle, 0}});
    Frames(1);
    gun.Use();
    // 1 s is four times the 0.25 s after which a gun with rounds would have been drawn, so the
    // switch had its chance.
    Frames(8);
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), WeaponLoadout::kPistolIndex);
}

TEST_F(GunTest, ShotgunPelletsShareTheDamage) {
    // Set before Shooter creates the arsenal. With no spread, all six pellets meet the same
    // target.
    shotgunPellets = 6;
    shotgunSpread = 0.0f;
    game::Gun& gun = Shooter({{&fists, 0}, {&pistol, 5}, {&shotgun, 10}}, WeaponLoadout::kShotgunIndex);
    Target("Enemy", 3.0f, game::Team::Enemy);
    log.clear();

    gun.Use();

    std::vector<std::string> expected;
    // Each pellet runs through shot, hit and damage before the next one starts, and "used" comes
    // once after the last. Six times 10 makes 60 for the whole blast.
    for (int i = 0; i < 6; ++i) expected.insert(expected.end(), {"shot", "hit Enemy", "damage 10"});
    expected.push_back("used");
    EXPECT_THAT(log, ElementsAreArray(expected));
    EXPECT_EQ(gun.BulletsInClip(), 5);
}

TEST_F(GunTest, ShotgunSpreadScattersPellets) {
    game::Gun& gun = Shooter({{&fists, 0}, {&shotgun, 10}}, WeaponLoadout::kShotgunIndex);
    std::vector<glm::vec3> directions;
    gun.Shot().Subscribe(
        [&](game::Gun&, const glm::vec3&, const glm::vec3& direction) { directions.push_back(direction); });

    gun.Use();

    ASSERT_EQ(directions.size(), 8u);
    const glm::vec3 forward = gun.ShootFromRotation() * glm::vec3(0, 0, 1);
    int apart = 0;
    for (const glm::vec3& direction : directions) {
        const float cosine = glm::dot(direction, forward);
        // 6 % of 180 is 10.8 degrees, so a limit of 12 leaves a small margin.
        EXPECT_GT(cosine, std::cos(glm::radians(12.0f)));  // 6 % of at most 180 degrees
        // A cosine of 0.99999 is about a quarter of a degree. Random pellets may land that close
        // to the centre, so more than 4 of the 8 have to be apart, not all.
        if (cosine < 0.99999f) ++apart;
    }
    EXPECT_GT(apart, 4);
}

}  // namespace
