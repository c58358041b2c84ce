/*
 * Checks the visible side of people and cars: which body variant is drawn and how tall it makes
 * the body, and how a car's doors, damageable parts and wheels respond. Both tests build an
 * object, change it through its components and read back transforms, renderers or active flags. No
 * frame is run in between, so the changes have to take effect within the calls themselves.
 */
#include "AnimatorFixture.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Plugins/App/Characters/Visuals/Appearance.h"
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/Characters/Visuals/BodyVariant.h"
#include "Plugins/App/Characters/Visuals/HumanoidBody.h"
#include "Plugins/App/Vehicles/Visuals/CarBody.h"
#include "Plugins/App/Vehicles/Visuals/CarBodyVisuals.h"

#include <gtest/gtest.h>

namespace {

// A variant without renderers gives false for either value, so a body that was built empty cannot
// pass as shown or as hidden.
bool AllEnabled(const game::BodyVariant& variant, bool enabled) {
    for (const engine::MeshRenderer* renderer : variant.Renderers())
        if (renderer->Enabled() != enabled) return false;
    return !variant.Renderers().empty();
}

TEST(HumanoidBody, OnlyTheActiveVariantIsDrawnAndItSetsTheHeight) {
    engine::World world;
    game::HumanoidLook tall;
    // The second look keeps the default height, so the scale tells which variant is in charge.
    tall.height = 1.1f;
    const game::AppearanceConfig first("First", "", nullptr, game::Sex::Male, tall);
    const game::AppearanceConfig second("Second", "", nullptr, game::Sex::Female);
    const game::AppearanceConfig* looks[] = {&first, &second};
    engine::GameObject& body = game::BuildHumanoidBody(world, nullptr, game::HumanoidRole::Pedestrian, looks);

    std::vector<game::BodyVariant*> variants;
    // Passing true includes inactive objects; without it the second variant, which starts hidden,
    // would be missed. The order follows the list of looks.
    body.GetComponentsInChildren(variants, true);
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0]->GetComponent<game::Appearance>()->Config(), &first);
    EXPECT_EQ(variants[1]->GetComponent<game::Appearance>()->Config(), &second);
    EXPECT_TRUE(AllEnabled(*variants[0], true));
    EXPECT_TRUE(AllEnabled(*variants[1], false));
    EXPECT_FLOAT_EQ(body.GetTransform().LocalScale().y, 1.1f);
    // The shapes ride on the bones, so they follow the animation.
    EXPECT_NE(variants[0]->Renderers().front()->GetTransform().Parent(), &variants[0]->GetTransform());

    variants[0]->GetGameObject().SetActive(false);
    variants[1]->GetGameObject().SetActive(true);
    EXPECT_TRUE(AllEnabled(*variants[0], false));
    EXPECT_TRUE(AllEnabled(*variants[1], true));
    // Activating a variant sets the scale anew, so nothing of the tall one's 1.1 is left.
    EXPECT_FLOAT_EQ(body.GetTransform().LocalScale().y, 1.0f);
}

TEST(CarBody, DoorsSwingOutwardAboutTheirFrontEdgeAndPartsSwapForDamage) {
    engine::World world;
    struct Case {
        game::CarBodyKind kind;
        std::size_t doors;
    };
    for (const Case& test : {Case{game::CarBodyKind::Sedan, 4}, Case{game::CarBodyKind::PoliceCar, 4},
                             Case{game::CarBodyKind::Van, 2}, Case{game::CarBodyKind::Pickup, 2}}) {
        // The car is built without a parent and not turned, so world X and Z can be read as its
        // own sideways and forward axes.
        engine::GameObject& car = game::BuildCarBody(world, nullptr, {test.kind, {}});
        auto& visuals = *car.GetComponent<game::CarBodyVisuals>();
        EXPECT_EQ(visuals.DoorCount(), test.doors);
        EXPECT_EQ(visuals.WheelCount(), 4u);
        for (std::size_t d = 0; d < visuals.DoorCount(); ++d) {
            const auto& door = visuals.GetDoor(d);
            const bool left =
                door.side == game::CarDoorSide::FrontLeft || door.side == game::CarDoorSide::RearLeft;
            // A point a metre behind the hinge, on the door.
            const glm::vec3 rearEdgeClosed = door.hinge->TransformPoint({0, 0.5f, -1.0f});
            visuals.SetDoorOpen(d, 2.0f);
            EXPECT_FLOAT_EQ(visuals.GetDoor(d).openValue, 1.0f) << "clamped";
            const glm::vec3 rearEdgeOpen = door.hinge->TransformPoint({0, 0.5f, -1.0f});
            // Left doors must move towards -X and right ones towards +X, so the sign is flipped to
            // use one limit. A point 1 m from the hinge moves sideways by the sine of the angle,
            // so 0.8 calls for a swing of more than 53 degrees.
            EXPECT_GT((rearEdgeOpen.x - rearEdgeClosed.x) * (left ? -1.0f : 1.0f), 0.8f) << "swings outward";
            EXPECT_GT(rearEdgeOpen.z, rearEdgeClosed.z);
            visuals.SetDoorOpen(d, 0.0f);
        }
        for (auto part : {game::CarBodyPart::Hood, game::CarBodyPart::FrontBumper}) {
            ASSERT_TRUE(visuals.HasPart(part));
            visuals.SetDamaged(part, true);
            EXPECT_TRUE(visuals.IsDamaged(part));
        }
        // Intact and damaged hoods are separate children of the car, told apart by name. Counting
        // both shows that the swap hides one as well as showing the other.
        int damagedShown = 0, intactShown = 0;
        for (std::size_t i = 0; i < car.GetTransform().ChildCount(); ++i) {
            const engine::GameObject& child = car.GetTransform().GetChild(i).GetGameObject();
            if (child.Name() == "Hood damaged" && child.ActiveSelf()) ++damagedShown;
            if (child.Name() == "Hood" && child.ActiveSelf()) ++intactShown;
        }
        EXPECT_EQ(damagedShown, 1);
        EXPECT_EQ(intactShown, 0);
        visuals.SetWheelPose(30.0f, 0.0f);
        // The first value turns wheel 0 and leaves wheel 3 straight. The second is kept at 0, so
        // no other rotation mixes into the measured angle.
        EXPECT_NEAR(engine::Angle(visuals.Wheel(0).LocalRotation(), engine::kIdentityRotation), 30.0f, 0.01f);
        EXPECT_NEAR(engine::Angle(visuals.Wheel(3).LocalRotation(), engine::kIdentityRotation), 0.0f, 0.01f);
    }
}

}  // namespace
