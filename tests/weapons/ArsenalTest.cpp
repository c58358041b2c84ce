/*
 * Exercises two halves of a character's arsenal: which weapon is equipped, and how many
 * projectiles are held in reserve for a kind. The equip tests build four log-writing weapons, then
 * compare the shared log, the index and the active flags of the weapon objects. The reserve tests
 * arm a person through the shared fixture and record the change event instead. Setup can fill both
 * records, so a test that checks them clears them just before the step it examines. A last test
 * checks where the weapons hang on a humanoid body.
 */
#include "WeaponsFixture.h"

#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Weapons/CharacterArsenalExt.h"
#include "Plugins/App/Weapons/ConstantWeaponLevelProvider.h"
#include "Plugins/App/Weapons/Weapon.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HumanSkeleton.h"
#include "Engine/Core/Errors.h"
#include "Engine/Math/Rotation.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>

namespace {

using namespace weapons_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A weapon that writes its equip hooks into a shared log.
class ProbeWeapon final : public game::Weapon {
public:
    // Both pointers are borrowed: the fixture owns the configs and the log, and every probe writes
    // into the same log, so the order of hooks across weapons can be compared.
    ProbeWeapon(const game::WeaponConfig* config, std::vector<std::string>* log)
        : _config(config), _log(log) {}
    const game::WeaponConfig& Config() const override { return *_config; }
    int TotalProjectilesCount() const override { return 0; }
    game::ITarget* Owner() const override { return nullptr; }
    void OnUnequipped() override { _log->push_back("unequipped " + _config->Id()); }
    void OnEquipped() override { _log->push_back("equipped " + _config->Id()); }

private:
    const game::WeaponConfig* _config;
    std::vector<std::string>* _log;
};

// Four probe weapons "w0".."w3" under one arsenal.
class ArsenalTest : public WeaponsTest {
protected:
    ArsenalTest() {
        // The ids must be set before Build, which uses them as object names; the hooks later put
        // the same ids into the log.
        for (int i = 0; i < 4; ++i) kindsById[i].SetId("w" + std::to_string(i));
    }

    // The argument lists the owned kinds, each with zero projectiles. All four weapon objects are
    // created whatever it holds, so a test can ask for a weapon that is present but not owned. The
    // arsenal and character pointers stay null until this has run.
    game::CharacterArsenal& Build(std::vector<int> owned) {
        std::vector<game::ProjectileCount> defaults;
        for (int i : owned) defaults.push_back({&kindsById[static_cast<std::size_t>(i)], 0});
        world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& person = Person("Probe", {0, 0, 0}, game::Team::Enemy);
            character = person.GetComponent<game::Character>();
            engine::GameObject& root = w.CreateGameObject("Weapons", &person.GetTransform());
            // Creation order gives the sibling order, so weapon i carries kindsById[i]. The
            // indices expected by the tests rest on this.
            for (auto& kind : kindsById)
                w.CreateGameObject(kind.Id(), &root.GetTransform()).AddComponent<ProbeWeapon>(&kind, &log);
            person.AddComponent<game::ConstantWeaponLevelProvider>(0);
            arsenal = &person.AddComponent<game::CharacterArsenal>(&root.GetTransform(), defaults);
            return person;
        });
        // Subscribed only once the person is complete, so events raised during creation are not
        // recorded. Writing to the same log as the hooks lets a test check that the event comes
        // after them.
        arsenal->EquippedWeaponUpdated().Subscribe(
            [this](game::CharacterArsenal&) { log.push_back("updated"); });
        return *arsenal;
    }

    std::vector<bool> ActiveWeapons() const {
        std::vector<bool> active;
        for (game::Weapon* weapon : arsenal->Weapons())
            active.push_back(weapon->GetGameObject().ActiveSelf());
        return active;
    }

    // Weapons and defaults hold pointers to these elements, and one test compares their addresses,
    // so the storage must stay in place; a fixed array guarantees that.
    std::array<game::WeaponConfig, 4> kindsById;
    std::vector<std::string> log;
    game::Character* character = nullptr;
    game::CharacterArsenal* arsenal = nullptr;
};

// One call of the setter: start is equipped first, dead is applied next, then value is requested.
// The expected log covers that last request alone, and expectedIndex also names the one object
// that must be active.
struct EquipCase {
    const char* name;
    std::vector<int> owned;
    int start;
    int value;
    bool dead;
    int expectedIndex;
    std::vector<std::string> expectedLog;
};
// GoogleTest finds this by argument-dependent lookup and uses it to show a failing parameter by
// name instead of as raw bytes.
void PrintTo(const EquipCase& c, std::ostream* os) {
    *os << c.name;
}

class ArsenalEquip : public ArsenalTest, public ::testing::WithParamInterface<EquipCase> {};

// The start index is set while the character is still alive. Killed earlier, he would refuse a
// gun, and the disarming case could never begin at index 2.
TEST_P(ArsenalEquip, SetterFollowsTheRules) {
    const EquipCase& c = GetParam();
    Build(c.owned);
    arsenal->SetEquippedWeaponIndex(c.start);
    log.clear();
    if (c.dead) character->SetHealth(0.0f);

    arsenal->SetEquippedWeaponIndex(c.value);

    EXPECT_EQ(arsenal->EquippedWeaponIndex(), c.expectedIndex);
    EXPECT_THAT(log, ElementsAreArray(c.expectedLog));
    // Exactly one of the four objects may be active, so a weapon left switched on after a change
    // fails here even if the index is right.
    std::vector<bool> expectedActive(4, false);
    expectedActive[static_cast<std::size_t>(c.expectedIndex)] = true;
    EXPECT_EQ(ActiveWeapons(), expectedActive);
}

// An unowned index moves the search upwards: with 0, 1 and 3 owned, a request for 2 lands on 3.
// With only 0 and 1 owned it passes 2 and 3 and wraps to 0. With only 1 owned it comes back to the
// weapon already in hand and still runs both hooks, whereas asking for the current index directly
// logs nothing. A dead character refuses index 2 but accepts index 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArsenalEquip,
    ::testing::Values(
        EquipCase{"SameIndexDoesNothing", {0, 1, 2, 3}, 1, 1, false, 1, {}},
        EquipCase{
            "UnownedKindIsSkipped", {0, 1, 3}, 0, 2, false, 3, {"unequipped w0", "equipped w3", "updated"}},
        EquipCase{
            "SearchWrapsToTheStart", {0, 1}, 1, 2, false, 0, {"unequipped w1", "equipped w0", "updated"}},
        EquipCase{"BackToThePreviousStillRunsTheHooks",
                  {1},
                  1,
                  2,
                  false,
                  1,
                  {"unequipped w1", "equipped w1", "updated"}},
        EquipCase{"NothingOwnedTakesTheIndexAsGiven",
                  {},
                  0,
                  2,
                  false,
                  2,
                  {"unequipped w0", "equipped w2", "updated"}},
        EquipCase{"DeadCharacterIgnoresAGun", {0, 1, 2, 3}, 0, 2, true, 0, {}},
        EquipCase{"DeadCharacterCanBeDisarmed",
                  {0, 1, 2, 3},
                  2,
                  0,
                  true,
                  0,
                  {"unequipped w2", "equipped w0", "updated"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArsenalTest, IndexOutsideTheWeaponsNamesValueAndChangesNothing) {
    Build({0, 1, 2, 3});
    arsenal->SetEquippedWeaponIndex(2);
    log.clear();
    // The values just outside the valid range 0 to 3. A missing exception is recorded without
    // leaving the loop, so both values are tried.
    for (int value : {-1, 4}) {
        try {
            arsenal->SetEquippedWeaponIndex(value);
            ADD_FAILURE() << "no error for " << value;
        } catch (const engine::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "value");
            EXPECT_EQ(error.ActualValue(), std::to_string(value));
        }
    }
    // The index is still 2 and no hook has run, which shows that the range is checked before
    // anything changes.
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), 2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ArsenalTest, CreationSortsBySiblingPositionAndShowsOnlyTheFirst) {
    Build({0, 1, 2, 3});
    // Fatal on purpose: the loop below indexes the weapons without a bounds check.
    ASSERT_EQ(arsenal->WeaponsCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(&arsenal->Weapons()[static_cast<std::size_t>(i)]->Config(),
                  &kindsById[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ActiveWeapons(), (std::vector<bool>{true, false, false, false}));
    for (game::Weapon* weapon : arsenal->Weapons()) EXPECT_TRUE(weapon->Initialized());
}

TEST_F(ArsenalTest, RemovingTheEquippedKindMovesTheIndexWithoutTogglingObjects) {
    Build({0, 1, 2, 3});
    arsenal->SetEquippedWeaponIndex(1);
    log.clear();

    // The search goes on from the removed kind, so index 1 becomes 2. Only the event is raised:
    // neither hook runs, and object 1 stays the active one.
    arsenal->RemoveOwnedWeapon(kindsById[1]);

    EXPECT_EQ(arsenal->EquippedWeaponIndex(), 2);
    EXPECT_THAT(log, ElementsAre("updated"));
    EXPECT_EQ(ActiveWeapons(), (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(arsenal->OwnsWeapon(kindsById[1]));

    log.clear();
    // Index 2 is equipped by now, so losing kind 3 leaves the index alone and raises no event.
    arsenal->RemoveOwnedWeapon(kindsById[3]);  // not the equipped one
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ArsenalTest, InitializeRestoresTheDefaultsSilently) {
    Build({0, 2});
    // Ownership has to come first. With only 0 and 2 owned, a request for 3 would wrap to 0, and
    // the test would start from the very state it wants to see restored.
    arsenal->AddOwnedWeapon(kindsById[3]);
    arsenal->SetEquippedWeaponIndex(3);
    log.clear();

    arsenal->Initialize();

    // Kind 3 was added later and is dropped, while default kind 2 survives. The first object is
    // shown again without a hook or an event.
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), 0);
    EXPECT_FALSE(arsenal->OwnsWeapon(kindsById[3]));
    EXPECT_TRUE(arsenal->OwnsWeapon(kindsById[2]));
    EXPECT_EQ(ActiveWeapons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_THAT(log, IsEmpty());
}

// Reserves: the maximum of a gun kind is 20 (pistol); fists have none.
class ReserveTest : public WeaponsTest {
protected:
    ReserveTest() {
        arsenal = &ArmedPerson("Shooter", {0, 0, 0}, game::Team::Ally, {{&fists, 0}, {&pistol, 8}});
        // Subscribed after arming, so changes made while the person is being equipped are not
        // recorded.
        arsenal->ProjectileCountChanged().Subscribe(
            [this](game::CharacterArsenal&, const game::WeaponConfig& kind) {
                changed.push_back(kind.Id());
            });
    }

    game::CharacterArsenal* arsenal = nullptr;
    std::vector<std::string> changed;
};

// The error field also picks the branch of the test: null expects the count to be stored,
// otherwise it holds the beginning of the expected message.
struct ReserveCase {
    const char* name;
    int start;  // set with the limit off
    int count;
    bool allowHighThanMax;
    const char* error;  // nullptr: stored
};
void PrintTo(const ReserveCase& c, std::ostream* os) {
    *os << c.name;
}

class ReserveSet : public ReserveTest, public ::testing::WithParamInterface<ReserveCase> {};

TEST_P(ReserveSet, StoresOrRefuses) {
    const ReserveCase& c = GetParam();
    // Passing true lets a case start above the maximum, such as 500. This call raises the event
    // too, hence the clear that follows.
    arsenal->SetProjectilesCount(pistol, c.start, true);
    changed.clear();
    if (c.error == nullptr) {
        arsenal->SetProjectilesCount(pistol, c.count, c.allowHighThanMax);
        EXPECT_EQ(arsenal->GetProjectilesCount(pistol), c.count);
        EXPECT_THAT(changed, ElementsAre("pistol"));
        return;
    }
    try {
        arsenal->SetProjectilesCount(pistol, c.count, c.allowHighThanMax);
        ADD_FAILURE() << "stored " << c.count;
    } catch (const engine::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "count");
        EXPECT_THAT(error.Message(), ::testing::StartsWith(c.error));
        EXPECT_EQ(error.ActualValue(), std::to_string(c.count));
    }
    // A refused count must leave both the stored value and the listeners untouched.
    EXPECT_EQ(arsenal->GetProjectilesCount(pistol), c.start);
    EXPECT_THAT(changed, IsEmpty());
}

// Without the flag the ceiling is the larger of 20 and the present count: 500 to 450 passes, 450
// to 460 is refused, and so is 8 to 21. The flag lifts only the upper limit, so -1 fails even with
// it. Storing an unchanged 8 still raises the event.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReserveSet,
    ::testing::Values(ReserveCase{"Negative", 8, -1, true, "Count cannot be negative."},
                      ReserveCase{"AboveMax", 8, 21, false, "Count cannot be above max."},
                      ReserveCase{"AtMax", 8, 20, false, nullptr},
                      ReserveCase{"UnchangedStillRaises", 8, 8, false, nullptr},
                      ReserveCase{"AboveMaxWhenAllowed", 8, 500, true, nullptr},
                      // A restored save left the reserve above the maximum: spending it is fine...
                      ReserveCase{"LoweringARestoredReserve", 500, 450, false, nullptr},
                      ReserveCase{"KeepingARestoredReserve", 500, 500, false, nullptr},
                      // ...raising it further is not.
                      ReserveCase{"RaisingARestoredReserve", 450, 460, false, "Count cannot be above max."}),
    [](const auto& info) { return std::string(info.param.name); });

// Out-of-range counts are pulled to the nearest limit instead of throwing: 1000 becomes 20 and -5
// becomes 0, with one event for each call.
TEST_F(ReserveTest, ClampedFormKeepsWithinZeroAndTheMaximum) {
    game::CharacterArsenalExt::SetProjectilesCountClamped(*arsenal, pistol, 1000);
    EXPECT_EQ(arsenal->GetProjectilesCount(pistol), 20);
    game::CharacterArsenalExt::SetProjectilesCountClamped(*arsenal, pistol, -5);
    EXPECT_EQ(arsenal->GetProjectilesCount(pistol), 0);
    EXPECT_THAT(changed, ElementsAre("pistol", "pistol"));
}

TEST_F(ReserveTest, FistsHaveNoReserve) {
    EXPECT_EQ(arsenal->GetMaxAmmo(&fists), 0);
    EXPECT_EQ(arsenal->GetMaxAmmo(nullptr), 0);
    // The maximum is 0 here, so even a count of 1 is above it.
    EXPECT_THROW(arsenal->SetProjectilesCount(fists, 1, false), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(arsenal->GetProjectilesCount(rifle), 0);  // never given
}

TEST_F(ReserveTest, DefaultsAreClampedAndGunsStartWithAFullClip) {
    // The limit is applied before the clip is loaded: 500 becomes 20, then 5 go into the clip and
    // 15 remain. In the other order 20 would remain. The rifle's 3 all fit into its clip, leaving
    // a reserve of 0 and a total of 3.
    game::CharacterArsenal& other =
        ArmedPerson("Hoarder", {5, 0, 0}, game::Team::Ally, {{&fists, 0}, {&pistol, 500}, {&rifle, 3}});
    const auto& loadedPistol = WeaponAt<game::Gun>(other, game::WeaponLoadout::kPistolIndex);
    const auto& loadedRifle = WeaponAt<game::Gun>(other, game::WeaponLoadout::kRifleIndex);
    EXPECT_EQ(loadedPistol.BulletsInClip(), 5);
    EXPECT_EQ(other.GetProjectilesCount(pistol), 15);  // 20 kept, 5 of them in the clip
    EXPECT_EQ(loadedRifle.BulletsInClip(), 3);
    EXPECT_EQ(other.GetProjectilesCount(rifle), 0);
    EXPECT_EQ(loadedRifle.TotalProjectilesCount(), 3);
}

// On a humanoid the weapons turn with the chest and sit where they would at the right side.
TEST_F(WeaponsTest, WeaponsRideOnTheHumanoidsChestAtTheRightSide) {
    game::CharacterArsenal* arsenal = nullptr;
    engine::GameObject* armed = nullptr;
    world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& person = Person("Humanoid", {2, 0, 1}, game::Team::Ally);
        // The quarter turn separates the person's own axes from the world's, so an offset applied
        // in world space would end up in the wrong place.
        person.GetTransform().SetRotation(engine::Euler(0, 90, 0));
        engine::GameObject& body = w.CreateGameObject("Body", &person.GetTransform());
        // The skeleton and the animator are in place before Arm is called, because the weapons'
        // root has to end up under the chest bone.
        engine::BuildHumanSkeleton(w, body.GetTransform());
        body.AddComponent<engine::Animator>();
        arsenal = &game::WeaponLoadout::Arm(person, {.kinds = kinds, .defaultProjectiles = {{&fists, 0}}});
        armed = &person;
        return person;
    });
    const engine::Transform* chest =
        world.FindObjectOfType<engine::Animator>()->GetBoneTransform(engine::HumanBone::Chest);
    ASSERT_NE(chest, nullptr);
    const engine::Transform& root = *arsenal->EquippedWeapon().GetTransform().Parent();
    EXPECT_EQ(root.Parent(), chest);
    // Facing +X from (2, 0, 1): right is -Z, forward +X.
    const glm::vec3 at = root.Position();
    // Seen from the person, the root sits 0.3 forward, 1.3 up and 0.32 to the right: 2 + 0.3 on x
    // and 1 - 0.32 = 0.68 on z.
    EXPECT_NEAR(at.x, 2.3f, 1e-4f);
    EXPECT_NEAR(at.y, 1.3f, 1e-4f);
    EXPECT_NEAR(at.z, 1.0f - 0.32f, 1e-4f);
    EXPECT_LT(engine::Angle(root.Rotation(), armed->GetTransform().Rotation()), 0.01f);
}

}  // namespace
