#include "AnimatedPersonFixture.h"

#include "Plugins/App/Animations/Locks/ILookAtLock.h"
#include "Plugins/App/Animations/RotationOffset/IWeightedRotationOffset.h"
#include "Plugins/App/Characters/Movement/RotateRigidbodyTowardsTarget.h"

#include "Engine/Math/Rotation.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace animation_test {
namespace {

// Angle in degrees between two directions on the ground plane.
float YawBetween(glm::vec3 a, glm::vec3 b) {
    a.y = 0.0f;
    b.y = 0.0f;
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 57.29578f;
}

// The person stands still facing +Z and does not turn its body, so only the chest follows the
// look-at point; fists equipped, so the look-at is on.
class ChestIk : public AnimatedPersonTest {
protected:
    engine::GameObject& StandingPerson(const std::function<void(engine::GameObject&)>& extra = {}) {
        engine::GameObject& person = Spawn({0, 0, 0}, false, extra);
        person.GetComponent<game::RotateRigidbodyTowardsTarget>()->SetEnabled(false);
        lookAt = person.GetTransform().Find(game::PersonTemplate::kLookAtName);
        chest = &Bone(person, engine::HumanBone::Chest);
        AimAtYaw(0.0f);
        Run(2.0f);
        return person;
    }
    // The look-at point 10 m away at chest height, yaw degrees to the right of forward.
    void AimAtYaw(float yaw) {
        const float radians = yaw / 57.29578f;
        const glm::vec3 chestPosition = chest->Position();
        lookAt->SetPosition(chestPosition + 10.0f * glm::vec3(std::sin(radians), 0.0f, std::cos(radians)));
    }
    float ChestYawTo(float yaw) const {
        const float radians = yaw / 57.29578f;
        return YawBetween(chest->Forward(), {std::sin(radians), 0.0f, std::cos(radians)});
    }

    engine::Transform* lookAt = nullptr;
    engine::Transform* chest = nullptr;
};

TEST_F(ChestIk, TurnsAtItsSpeedBelowTheSnapAngleAndSnapsFromIt) {
    StandingPerson();
    EXPECT_LT(ChestYawTo(0.0f), 1.0f);

    AimAtYaw(45.0f);  // 90 degrees per second: half a second
    Frames(2);
    EXPECT_NEAR(ChestYawTo(45.0f), 22.5f, 1.0f);
    Frames(2);
    EXPECT_LT(ChestYawTo(45.0f), 1.0f);

    AimAtYaw(-75.0f);  // 120 degrees away: snaps in one frame
    Frames(1);
    EXPECT_LT(ChestYawTo(-75.0f), 1.0f);

    AimAtYaw(15.0f);  // 90 degrees away snaps too
    Frames(1);
    EXPECT_LT(ChestYawTo(15.0f), 1.0f);

    AimAtYaw(95.0f);  // 80: turns
    Frames(1);
    EXPECT_NEAR(ChestYawTo(95.0f), 80.0f - 11.25f, 1.0f);
}

// A look-at point at the chest or right above it gives no facing: the chest holds its aim
// instead of swinging to some arbitrary direction or taking a broken rotation.
TEST_F(ChestIk, APointAtOrStraightAboveTheChestKeepsTheCurrentAim) {
    engine::GameObject& person = StandingPerson();
    AimAtYaw(60.0f);
    Run(1.0f);
    ASSERT_LT(ChestYawTo(60.0f), 1.0f);
    const glm::vec3 offsets[] = {{0, 0, 0}, {0, 3, 0}, {0, -3, 0}, {0, 1e-5f, 0}};
    for (const glm::vec3& offset : offsets) {
        for (int frame = 0; frame < 4; ++frame) {
            lookAt->SetPosition(chest->Position() + offset);
            Frames(1);
            const glm::quat rotation = chest->LocalRotation();
            ASSERT_TRUE(std::isfinite(rotation.w) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
                        std::isfinite(rotation.z));
            EXPECT_LT(ChestYawTo(60.0f), 1.0f) << offset.y;
        }
    }
    EXPECT_TRUE(std::isfinite(IKOf(person).ChestRotation().w));
}

class ManualLookAtLock final : public engine::Component, public game::ILookAtLock {
public:
    bool locked = false;
    bool IsActive() const override { return locked; }
};

// A lock anywhere under the character sends the chest back to the animation's pose at its
// turning speed.
TEST_F(ChestIk, LockedTheChestReturnsToTheAnimation) {
    ManualLookAtLock* lock = nullptr;
    StandingPerson([&](engine::GameObject& built) {
        engine::GameObject& holder = world.CreateGameObject("Lock", &built.GetTransform());
        lock = &holder.AddComponent<ManualLookAtLock>();
    });
    AimAtYaw(80.0f);
    Run(1.5f);
    ASSERT_LT(ChestYawTo(80.0f), 1.0f);

    lock->locked = true;  // no snap back: a sweep of 80 degrees takes 8/9 s
    Frames(4);
    EXPECT_NEAR(ChestYawTo(80.0f), 45.0f, 2.0f);
    Run(1.0f);
    EXPECT_LT(ChestYawTo(0.0f), 3.0f);
}

// Offsets share a total weight of 1 in order: 0.7 and 0.6 apply as 0.7 and 0.3.
class FixedOffset final : public engine::Component, public game::IWeightedRotationOffset {
public:
    FixedOffset(float weight, glm::quat offset) : _weight(weight), _offset(offset) {}
    float Weight() const override { return _weight; }
    glm::quat Offset() const override { return _offset; }

private:
    float _weight;
    glm::quat _offset;
};

TEST_F(ChestIk, OffsetWeightsAreCappedAtOneInTotal) {
    const glm::quat pitch = engine::Euler(40.0f, 0.0f, 0.0f);
    const glm::quat yaw = engine::Euler(0.0f, 50.0f, 0.0f);
    engine::GameObject& person = StandingPerson([&](engine::GameObject& built) {
        engine::GameObject& body = built.GetComponentInChildren<engine::Animator>()->GetGameObject();
        body.AddComponent<FixedOffset>(0.7f, pitch);
        body.AddComponent<FixedOffset>(0.6f, yaw);
    });
    Run(2.0f);
    const glm::quat expected = engine::Slerp(engine::kIdentityRotation, pitch, 0.7f) *
                               engine::Slerp(engine::kIdentityRotation, yaw, 0.3f);
    EXPECT_LT(engine::Angle(IKOf(person).RotationOffset, expected), 0.01f);
    // Applied on top of the tracked chest rotation.
    EXPECT_LT(engine::Angle(chest->LocalRotation(), IKOf(person).ChestRotation() * expected), 0.01f);
}

}  // namespace
}  // namespace animation_test
