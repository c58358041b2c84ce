/*
 * Assembles a person from primitive shapes hung on a humanoid skeleton. BuildHumanoidBody makes
 * the skeleton and animator first, then one variant per look, all on the same bones.
 * BuildBodyVariant creates the variant's object and passes a ShapeWriter through the torso, head
 * and limb functions, which turn the look's colours and options into shapes. The writer parents
 * each shape to a bone and registers its renderer with the variant, which is how a whole look is
 * later shown or hidden at once.
 */
#include "Plugins/App/Characters/Visuals/HumanoidBody.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HumanSkeleton.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Plugins/App/Characters/Visuals/Appearance.h"
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/Characters/Visuals/AppearanceSelector.h"
#include "Plugins/App/Characters/Visuals/BodyVariant.h"
#include "Plugins/App/Characters/Visuals/FootstepEvent.h"
#include "Plugins/App/Shared/GameLayers.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::HumanBone;
using engine::Material;
using engine::MeshKind;

const Color kEyes = Color::FromBytes(25, 25, 30);
const Color kVisor = Color::FromBytes(20, 20, 25);
const Color kBadge = Color::FromBytes(235, 195, 60);

// Adds the shapes of one look to the bones, each a renderer the variant shows and hides.
class ShapeWriter {
public:
    // Holds references only, so the writer must not outlive the world, animator or variant it is
    // given.
    ShapeWriter(engine::World& world, engine::Animator& animator, BodyVariant& variant, std::string prefix)
        : _world(world), _animator(animator), _variant(variant), _prefix(std::move(prefix)) {}

    void Add(HumanBone bone, MeshKind mesh, Color color, glm::vec3 position, glm::vec3 size,
             Material material = Material::Matte) {
        // The parent is the bone, not the variant's object, so the shape follows the animation.
        engine::Transform* parent = _animator.GetBoneTransform(bone);
        auto& object = _world.CreateGameObject(_prefix + std::string(engine::HumanBoneName(bone)), parent);
        // Drawn as far as people are, whatever the layer of the object wearing it.
        object.SetLayer(LayerIndex(GameLayer::Character));
        auto& renderer = object.AddComponent<engine::MeshRenderer>(mesh, color, material);
        renderer.SetOffset(position, glm::quat(1, 0, 0, 0), size);
        // Without this the shape would not follow its variant's switching, as deactivating the
        // variant's object does not reach the bones.
        _variant.Add(renderer);
    }

private:
    engine::World& _world;
    engine::Animator& _animator;
    BodyVariant& _variant;
    std::string _prefix;
};

// Capsules and cylinders are 2 m tall and 1 m across; boxes and spheres 1 m.
glm::vec3 Limb(float width, float length) {
    // The height is halved because the mesh is 2 m tall: a length of 0.32 gives a scale of 0.16.
    return {width, length * 0.5f, width};
}

void AddHead(ShapeWriter& shapes, const HumanoidLook& look, bool female) {
    // Scales the head, the eyes' depth and the hair cap alike, so they stay fitted to each other;
    // headwear keeps one size.
    const float headScale = female ? 0.95f : 1.0f;
    // The neck hangs on the chest bone, so it stays put when the head turns.
    shapes.Add(HumanBone::Chest, MeshKind::Cylinder, look.skin, {0, 0.33f, 0}, {0.11f, 0.05f, 0.11f});
    shapes.Add(HumanBone::Head, MeshKind::Sphere, look.skin, {0, 0.1f, 0},
               glm::vec3(0.22f, 0.26f, 0.24f) * headScale);
    // The eye centres lie just inside the head's surface, so about half of each sphere shows.
    for (float side : {-1.0f, 1.0f})
        shapes.Add(HumanBone::Head, MeshKind::Sphere, kEyes, {side * 0.045f, 0.12f, 0.105f * headScale},
                   glm::vec3(0.035f));

    // The hair cap is slightly wider than the head, 0.236 against 0.22, and sits higher and
    // further back, which leaves the face free. Long hair and the bun are added to this cap, not
    // put in its place.
    if (look.hairStyle != HairStyle::Bald)
        shapes.Add(HumanBone::Head, MeshKind::Sphere, look.hair, {0, 0.165f, -0.012f},
                   glm::vec3(0.236f, 0.165f, 0.256f) * headScale);
    if (look.hairStyle == HairStyle::Long)
        shapes.Add(HumanBone::Head, MeshKind::Box, look.hair, {0, 0.02f, -0.095f}, {0.22f, 0.32f, 0.08f});
    if (look.hairStyle == HairStyle::Bun)
        shapes.Add(HumanBone::Head, MeshKind::Sphere, look.hair, {0, 0.2f, -0.12f}, glm::vec3(0.11f));

    switch (look.headwear) {
        case Headwear::None:
            break;
        case Headwear::Cap:
            shapes.Add(HumanBone::Head, MeshKind::Cylinder, look.accent, {0, 0.2f, 0},
                       {0.25f, 0.035f, 0.26f});
            // The peak is pushed 0.14 forward, so it sticks out beyond the crown.
            shapes.Add(HumanBone::Head, MeshKind::Box, look.accent, {0, 0.18f, 0.14f}, {0.2f, 0.02f, 0.1f});
            break;
        case Headwear::PoliceCap:
            shapes.Add(HumanBone::Head, MeshKind::Cylinder, look.accent, {0, 0.22f, 0},
                       {0.28f, 0.05f, 0.29f});
            shapes.Add(HumanBone::Head, MeshKind::Box, kVisor, {0, 0.18f, 0.14f}, {0.22f, 0.02f, 0.1f},
                       Material::Glossy);
            break;
        case Headwear::Beanie:
            // Wider and taller than the hair cap, so it covers the cap instead of cutting through
            // it.
            shapes.Add(HumanBone::Head, MeshKind::Sphere, look.accent, {0, 0.18f, 0}, {0.25f, 0.19f, 0.265f});
            break;
    }
}

// Girth scales widths and depths but not heights, so a heavier person is broader without being
// taller. The chest and spine boxes use the top's colour, the hips and skirt the bottom's.
void AddTorso(ShapeWriter& shapes, const HumanoidLook& look, bool female) {
    const float g = look.girth;
    shapes.Add(HumanBone::Hips, MeshKind::Box, look.bottom, {0, -0.02f, 0},
               {(female ? 0.36f : 0.33f) * g, 0.2f, 0.21f * g});
    // Larger than the hips box in width and depth, so it encloses it; it reaches from 0.01 above
    // the hip bone to 0.31 below.
    if (look.skirt)
        shapes.Add(HumanBone::Hips, MeshKind::Box, look.bottom, {0, -0.15f, 0.0f},
                   {0.44f * g, 0.32f, 0.3f * g});
    shapes.Add(HumanBone::Spine, MeshKind::Box, look.top, {0, 0.1f, 0},
               {(female ? 0.28f : 0.32f) * g, 0.24f, 0.2f * g});
    shapes.Add(HumanBone::Chest, MeshKind::Box, look.top, {0, 0.15f, 0},
               {(female ? 0.36f : 0.42f) * g, female ? 0.28f : 0.3f, 0.23f * g});
    if (female)
        shapes.Add(HumanBone::Chest, MeshKind::Sphere, look.top, {0, 0.12f, 0.09f * g},
                   {0.3f * g, 0.13f, 0.12f});
    // The chest's front face is at 0.115 times the girth, so 0.118 puts the badge just on it,
    // whatever the girth.
    if (look.badge)
        shapes.Add(HumanBone::Chest, MeshKind::Box, kBadge, {-0.1f * g, 0.2f, 0.118f * g},
                   {0.06f, 0.07f, 0.02f}, Material::Glossy);
}

void AddLimbs(ShapeWriter& shapes, const HumanoidLook& look, bool female) {
    // Female limbs are a tenth thinner: a girth of 1.2 gives 1.08 here.
    const float g = look.girth * (female ? 0.9f : 1.0f);
    const Color sleeve = look.top;
    // Short sleeves bare the forearm only; the shoulder and upper arm keep the top's colour.
    const Color forearm = look.shortSleeves ? look.skin : look.top;
    const Color legs = look.skirt ? look.skin : look.bottom;
    const HumanBone arms[2][3] = {{HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
                                  {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand}};
    for (const auto& arm : arms) {
        shapes.Add(arm[0], MeshKind::Sphere, sleeve, {0, -0.01f, 0}, glm::vec3(0.13f * g));
        // The limb hangs from its joint: centred 0.14 below with a length of 0.32, it runs from
        // 0.02 above to 0.30 below. The overlap hides the gap when the joint bends, and the sphere
        // rounds off the shoulder.
        shapes.Add(arm[0], MeshKind::Capsule, sleeve, {0, -0.14f, 0}, Limb(0.11f * g, 0.32f));
        shapes.Add(arm[1], MeshKind::Capsule, forearm, {0, -0.13f, 0}, Limb(0.09f * g, 0.28f));
        shapes.Add(arm[2], MeshKind::Sphere, look.skin, {0, -0.05f, 0.0f}, {0.08f, 0.11f, 0.07f});
    }
    const HumanBone legBones[2][3] = {
        {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot},
        {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot}};
    for (const auto& leg : legBones) {
        shapes.Add(leg[0], MeshKind::Capsule, look.skirt ? look.skin : look.bottom, {0, -0.22f, 0},
                   Limb(0.15f * g, 0.48f));
        shapes.Add(leg[1], MeshKind::Capsule, legs, {0, -0.2f, 0}, Limb(0.12f * g, 0.44f));
        // Shifted forward by 0.05, so the shoe reaches 0.175 in front of the ankle and 0.075
        // behind it.
        shapes.Add(leg[2], MeshKind::Box, look.shoes, {0, 0.0f, 0.05f}, {0.11f, 0.07f, 0.25f},
                   Material::Glossy);
    }
}

}  // namespace

engine::GameObject& BuildBodyVariant(engine::World& world, engine::Animator& animator,
                                     const AppearanceConfig& appearance, bool active) {
    const HumanoidLook& look = appearance.Body();
    auto& object = world.CreateGameObject("Body " + appearance.ID(), &animator.GetTransform());
    // Set before BodyVariant is attached: enabling one puts its height on the shared body, which a
    // hidden variant must not do.
    object.SetActive(active);
    // AppearanceSelector finds the variant by this address, so the config must stay alive and in
    // place.
    object.AddComponent<Appearance>(&appearance);
    auto& variant = object.AddComponent<BodyVariant>(animator.GetTransform(), look.height);
    ShapeWriter shapes(world, animator, variant, appearance.ID() + " ");
    const bool female = appearance.GetSex() == Sex::Female;
    AddTorso(shapes, look, female);
    AddHead(shapes, look, female);
    AddLimbs(shapes, look, female);
    return object;
}

engine::GameObject& BuildHumanoidBody(engine::World& world, engine::Transform* parent, HumanoidRole role,
                                      std::span<const AppearanceConfig* const> appearances) {
    auto& body = world.CreateGameObject("Animator", parent);
    // The bones must exist before RebindBones, and both must come before the variants, whose
    // shapes look up their bones through the animator.
    engine::BuildHumanSkeleton(world, body.GetTransform());
    auto& animator = body.AddComponent<engine::Animator>(&HumanoidController(role));
    animator.RebindBones();
    body.AddComponent<FootstepEvent>();
    body.AddComponent<AppearanceSelector>();
    bool first = true;
    // Entries must not be null. An empty list leaves a skeleton with no shapes.
    for (const AppearanceConfig* appearance : appearances) {
        BuildBodyVariant(world, animator, *appearance, first);
        first = false;
    }
    return body;
}

}  // namespace game
