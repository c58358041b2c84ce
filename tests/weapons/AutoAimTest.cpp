/*
 * Checks how an aiming aid chooses among targets and when it pulls the player's aim point onto the
 * chosen one. The aid shares one object with its switch condition, attack timer, ranking
 * parameters and last-target modifier. One test hands it pairs of dummies to compare directly;
 * others create enemies, advance frames, and read the marked target and the position of the point.
 * The on/off switch is static state backed by a preferences store, so the fixture attaches a store
 * of its own and detaches it at the end.
 */
#include "WeaponsFixture.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Factories/RegisteredObjectSet.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Weapons/AimWeights/AimAtNearestTarget.h"
#include "Plugins/App/Weapons/AimWeights/AimConditions.h"
#include "Plugins/App/Weapons/AimWeights/AimParameters.h"
#include "Plugins/App/Weapons/Settings/AutoAimSettings.h"
#include "Plugins/App/Weapons/TargetContainer.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Util/Preferences.h"

#include <glm/geometric.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using weapons_test::WeaponsTest;

// A target of the test's making: where it stands, how much it weighs, whose side it is on.
class AimDummy final : public engine::Behaviour, public game::ITarget {
public:
    // Public so that a test can change them after creation; the getters read them afresh on each
    // call.
    bool active = true;
    float weight = 1.0f;
    game::Team team = game::Team::Enemy;

    bool IsActive() const override { return active; }
    void Hit(const game::DangerArgs&) override {}
    game::Team GetTeam() const override { return team; }
    // The qualified name is needed: a plain GetTransform() would find this override again and
    // recurse without end.
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    game::HitEvent& Destroyed() override { return _destroyed; }
    game::HitEvent& WasHit() override { return _wasHit; }
    glm::vec3 WorldPosition() const override { return engine::Component::GetTransform().Position(); }
    float Weight() const override { return weight; }

private:
    game::HitEvent _destroyed;
    game::HitEvent _wasHit;
};

// The player at the origin with a pistol, a camera at his feet looking along +Z, the scene's
// target sets and the aid with the standard parameters on an aim point 10 m ahead of him.
class AutoAim : public WeaponsTest {
protected:
    AutoAim() {
        std::filesystem::remove(preferencesFile);
        game::AutoAimSettings::UsePreferences(&preferences);
        engine::GameObject& targets = world.CreateGameObject("Targets");
        targets.AddComponent<game::factories::RegisteredObjectSet<game::Character>>();
        targets.AddComponent<game::factories::RegisteredObjectSet<game::Car>>();
        container = &targets.AddComponent<game::TargetContainer>();
        camera = &world.CreateGameObject("Camera").AddComponent<engine::Camera>();

        arsenal = &ArmedPerson("Player", glm::vec3(0.0f), game::Team::Ally, {{&pistol, 20}});
        engine::GameObject& player = arsenal->GetGameObject();
        player.AddComponent<game::Player>();
        engine::GameObject& point = world.CreateGameObject("Aim Point", &player.GetTransform());
        // The player stands unrotated at the origin, so this local position is also the world
        // position that AimPoint returns at rest.
        point.GetTransform().SetLocalPosition(kRest);
        point.AddComponent<game::AimCondition_AutoAimIsOn>();
        // The time in seconds for which a shot keeps the aid pulling; ten frames are enough for it
        // to run out in the test below.
        point.AddComponent<game::PlayerAttackTimer>(1.0f);
        point.AddComponent<game::AimDistanceParameter>();
        point.AddComponent<game::AimViewportParameter>(game::AimViewportParameter::Settings{}, camera);
        point.AddComponent<game::LastTargetWeightModifier>();
        aim = &point.AddComponent<game::AimAtNearestTarget>();
    }
    // The destructor body runs before the members are destroyed, so the static settings let go of
    // the store while it still exists.
    ~AutoAim() override {
        game::AutoAimSettings::UsePreferences(nullptr);
        std::filesystem::remove(preferencesFile);
    }

    // Dummies join no object set; they are meant to be passed to IsAppropriate and Compare by
    // hand.
    AimDummy& Dummy(glm::vec3 at) {
        engine::GameObject& object = world.CreateGameObject("Dummy");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<AimDummy>();
    }
    // Unlike a dummy, this is a full character that joins the set of characters, so the aid can
    // find it during a frame without being handed it.
    game::Character& Enemy(const std::string& name, glm::vec3 at) {
        engine::GameObject& person = Person(name, at, game::Team::Enemy);
        person.AddComponent<game::factories::JoinObjectSet<game::Character>>();
        return *person.GetComponent<game::Character>();
    }
    glm::vec3 AimPoint() const { return aim->GetTransform().Position(); }

    static constexpr glm::vec3 kRest{0.0f, 1.5f, 10.0f};
    // The process id keeps test processes running side by side from sharing a file. The path must
    // stay declared above the preferences, because members are initialised in declaration order
    // and the store is built from it.
    const std::filesystem::path preferencesFile =
        std::filesystem::temp_directory_path() / ("mm-auto-aim-" + std::to_string(::getpid()) + ".json");
    engine::Preferences preferences{preferencesFile};
    game::TargetContainer* container = nullptr;
    engine::Camera* camera = nullptr;
    game::CharacterArsenal* arsenal = nullptr;
    game::AimAtNearestTarget* aim = nullptr;
};

// Which of two targets the aid ranks first, with the player at the origin and the camera looking
// along +Z: height over distance 0.404 is the viewport's y of 1.2, 0.491 its 1.35.
TEST_F(AutoAim, RanksByDistanceScreenPositionAndWeight) {
    struct Case {
        const char* what;
        glm::vec3 a;
        glm::vec3 b;
        float weightA;
        float weightB;
        bool aActive;
        game::Team teamA;
        bool aFirst;
    };
    constexpr game::Team kEnemy = game::Team::Enemy;
    // Each pair isolates one rule. In the off-centre case both targets are 10 m away, since 6 and
    // 8 give a distance of 10, so only the screen position can decide. In the last case the
    // heights 4.91 and 4.04 over a depth of 10 give the two ratios named above.
    const Case cases[] = {
        {"nearer, same spot on the screen", {0, 0, 5}, {0, 0, 10}, 1, 1, true, kEnemy, true},
        {"central beats off to the side at the same distance",
         {0, 0, 10},
         {6, 0, 8},
         1,
         1,
         true,
         kEnemy,
         true},
        {"25 m is in reach, 30 m is not", {0, 0, 30}, {0, 0, 25}, 1, 1, true, kEnemy, false},
        {"a team-mate is never a target", {0, 0, 3}, {0, 0, 20}, 1, 1, true, game::Team::Ally, false},
        {"the dead are never targets", {0, 0, 3}, {0, 0, 20}, 1, 1, false, kEnemy, false},
        {"bystanders are fair game", {0, 0, 3}, {0, 0, 20}, 1, 1, true, game::Team::None, true},
        {"four times the weight beats twice the distance", {0, 0, 5}, {0, 0, 10}, 1, 4, true, kEnemy, false},
        {"a zero weight is never chosen", {0, 0, 5}, {0, 0, 10}, 0, 1, true, kEnemy, false},
        {"behind the camera is never a target", {0, 0, -5}, {0, 0, 20}, 1, 1, true, kEnemy, false},
        {"viewport y 1.2 is on screen, 1.35 is not",
         {0, 4.91f, 10},
         {0, 4.04f, 10},
         1,
         1,
         true,
         kEnemy,
         false},
    };
    Frames(1);
    for (const Case& c : cases) {
        AimDummy& a = Dummy(c.a);
        AimDummy& b = Dummy(c.b);
        a.weight = c.weightA;
        b.weight = c.weightB;
        a.active = c.aActive;
        a.team = c.teamA;
        // Only the expected winner has to be appropriate; the loser may be disqualified or merely
        // score worse.
        EXPECT_TRUE(aim->IsAppropriate(c.aFirst ? a : b)) << c.what;
        // Asking in both orders rules out a tie: if Compare gave 0 both ways, one of the two
        // checks would fail.
        EXPECT_EQ(aim->Compare(a, b) < 0, c.aFirst) << c.what;
        EXPECT_EQ(aim->Compare(b, a) < 0, !c.aFirst) << c.what << " (the other way round)";
    }
}

// The default coefficient makes the target of the last frame a quarter worse: a rival a metre
// behind it takes over, one twice as far does not.
TEST_F(AutoAim, TheLastTargetGivesWayToACloseRivalOnly) {
    game::Character& first = Enemy("First", {0, 0, 10});
    Frames(2);
    ASSERT_EQ(aim->Nearest(), &first);
    // Twice as far as the current target: 20 m against 10 x 1.25 = 12.5, so the first keeps its
    // place.
    game::Character& far = Enemy("Far", {0, 0, 20});
    Frames(2);
    EXPECT_EQ(aim->Nearest(), &first);
    // Farther than the first by plain distance but inside its penalised 12.5, so the mark moves to
    // it within one frame.
    game::Character& close = Enemy("Close", {0, 0, 11});
    Frames(1);
    EXPECT_EQ(aim->Nearest(), &close) << "10 m x 1.25 scores below 11 m";
    (void)far;
}

// The aid always marks a target; it pulls the aim point onto it only while switched on and for a
// while after a shot, also after the point was switched off and on (as a revival does).
TEST_F(AutoAim, TheAimPointFollowsOnlyWhileOnAndAfterAShot) {
    // Placed away from the resting point, so that following and resting give clearly different
    // positions.
    game::Character& enemy = Enemy("Enemy", {1, 0, 8});
    arsenal->SetEquippedWeaponIndex(1);
    Frames(2);
    ASSERT_EQ(aim->Nearest(), &enemy);
    EXPECT_EQ(AimPoint(), kRest) << "no shot yet";

    // A fatal check inside a lambda leaves only the lambda, so the test goes on without a shot if
    // the pistol cannot be used. The frame afterwards gives the aid time to move the point.
    auto shoot = [&] {
        ASSERT_TRUE(arsenal->EquippedWeapon().CanBeUsed());
        arsenal->EquippedWeapon().Use();
        Frames(1);
    };
    shoot();
    EXPECT_LT(glm::distance(AimPoint(), enemy.WorldPosition()), 1e-4f);
    Frames(10);
    EXPECT_EQ(AimPoint(), kRest) << "a second after the shot";

    // The switch governs the pull alone: after this shot the enemy stays marked while the point
    // remains at rest.
    game::AutoAimSettings::SetOn(false);
    shoot();
    EXPECT_EQ(aim->Nearest(), &enemy) << "still marked";
    EXPECT_EQ(AimPoint(), kRest) << "switched off";

    game::AutoAimSettings::SetOn(true);
    aim->GetGameObject().SetActive(false);
    aim->GetGameObject().SetActive(true);
    // Lets the second from the previous shot run out, so that only the next shot can account for a
    // pull.
    Frames(10);
    shoot();
    EXPECT_LT(glm::distance(AimPoint(), enemy.WorldPosition()), 1e-4f) << "after being switched off and on";

    // With the only enemy dead there is nothing to mark, and the point returns to rest within the
    // same frame.
    enemy.SetHealth(0.0f);
    Frames(1);
    EXPECT_EQ(aim->Nearest(), nullptr);
    EXPECT_EQ(AimPoint(), kRest);
}

TEST_F(AutoAim, TheSwitchIsOnUntilChangedAndWritesOnlyChanges) {
    int changes = 0;
    game::AutoAimSettings::Changed().Subscribe([&] { ++changes; });
    EXPECT_TRUE(game::AutoAimSettings::On()) << "a fresh installation";
    game::AutoAimSettings::SetOn(true);
    // Setting the value it already has must neither create the key nor raise the event.
    EXPECT_FALSE(preferences.HasKey(game::AutoAimSettings::Key));
    EXPECT_EQ(changes, 0);

    game::AutoAimSettings::SetOn(false);
    // The fallback passed here is 1, so a result of 0 can only have come from the store.
    EXPECT_EQ(preferences.GetInt(game::AutoAimSettings::Key, 1), 0);
    EXPECT_EQ(changes, 1);
    // Without this the cached value would answer, and the next check would pass even if nothing
    // could be read back.
    game::AutoAimSettings::ForgetCachedValue();
    EXPECT_FALSE(game::AutoAimSettings::On()) << "read back from the store";
    // The handler holds a reference to the local counter, while the static event lives on after
    // the test, so it must be removed before returning.
    game::AutoAimSettings::Changed().UnsubscribeAll();
}

}  // namespace
