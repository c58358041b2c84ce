/*
 * Arms a person: makes a weapon root on the body, hangs the fists and the configured guns beneath
 * it, then adds the arsenal and its helpers to the person. Each gun is assembled from a constant
 * table of simple shapes, with a muzzle point and, for long guns, a left grip. Its object is built
 * before the gun component is added, because the component's settings need the muzzle that the
 * building step hands back. A gun without a config is left out, and the rocket launcher also needs
 * a rocket pool.
 */
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Plugins/App/Weapons/AbortReloadWhenStunned.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Conditions/WeaponUseConditions.h"
#include "Plugins/App/Weapons/ConstantWeaponLevelProvider.h"
#include "Plugins/App/Weapons/Fists.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/MeleeAttackTrigger.h"
#include "Plugins/App/Weapons/Rpg.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Shotgun.h"
#include "Plugins/App/Weapons/Visuals/Flash.h"
#include "Plugins/App/Weapons/Visuals/Gun_OnRay_DrawTracer.h"
#include "Plugins/App/Weapons/Visuals/Gun_OnShot_ShowMuzzleFlash.h"
#include "Plugins/App/Weapons/WeaponAutoSwitch.h"
#include "Plugins/App/Weapons/WeaponHandle.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HumanBone.h"
#include "Engine/Content/AssetRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <optional>
#include <span>
#include <vector>

namespace game {

namespace {

// Where the right hand holds a gun: shoulder height, to the right and in front of the body, so
// the muzzle is outside the person's own body.
constexpr glm::vec3 kRightSideGrip{0.32f, 1.3f, 0.3f};

// A gun drawn from a few pieces, in the gun's frame: the right hand holds the grip at the origin,
// the barrel points along +Z. Long guns have a second grip for the left hand.
struct GunPiece {
    engine::MeshKind mesh;
    glm::vec3 centre;
    glm::vec3 size;  // a cylinder's axis is its Y until `tilt` lays it down
    // Euler angles in degrees, turning the piece about its own centre.
    glm::vec3 tilt{0.0f};
    engine::Color color;
};

struct GunModel {
    const char* name;
    // Only a view of one of the arrays below, which must outlive the model; being constants at
    // namespace scope, they do.
    std::span<const GunPiece> pieces;
    // Entered by hand to match the front of the barrel, so moving a barrel piece means changing
    // this too. A cylinder's Y size counts as half its length: the rifle's barrel has its centre
    // at 0.75 and size 0.2, so it ends at 0.95. A box counts its whole size: the pistol's ends at
    // 0.06 + 0.19 / 2 = 0.155, just short of its muzzle at 0.16.
    glm::vec3 muzzle;
    // None for a gun held in one hand; GunObject then makes no left handle.
    std::optional<glm::vec3> leftGrip;
};

constexpr engine::Color kGunMetal{0.13f, 0.13f, 0.15f};
constexpr engine::Color kDarkMetal{0.08f, 0.08f, 0.09f};
constexpr engine::Color kWood{0.38f, 0.22f, 0.11f};
constexpr engine::Color kPolymer{0.2f, 0.22f, 0.19f};
constexpr engine::Color kOlive{0.25f, 0.32f, 0.2f};
constexpr glm::vec3 kLaidAlong{90.0f, 0.0f, 0.0f};  // a cylinder's axis turned from Y onto Z

using engine::MeshKind;

constexpr GunPiece kPistolPieces[]{
    {MeshKind::Box, {0.0f, -0.055f, -0.005f}, {0.035f, 0.11f, 0.045f}, {-12.0f, 0.0f, 0.0f}, kDarkMetal},
    {MeshKind::Box, {0.0f, 0.025f, 0.06f}, {0.038f, 0.045f, 0.19f}, {}, kGunMetal},
    {MeshKind::Box, {0.0f, -0.025f, 0.045f}, {0.012f, 0.03f, 0.05f}, {}, kDarkMetal},  // trigger guard
};
constexpr GunPiece kRiflePieces[]{
    {MeshKind::Box, {0.0f, -0.02f, -0.2f}, {0.045f, 0.12f, 0.3f}, {8.0f, 0.0f, 0.0f}, kWood},  // stock
    {MeshKind::Box, {0.0f, -0.05f, 0.0f}, {0.035f, 0.1f, 0.045f}, {-15.0f, 0.0f, 0.0f}, kWood},
    {MeshKind::Box, {0.0f, 0.02f, 0.12f}, {0.05f, 0.06f, 0.3f}, {}, kGunMetal},  // receiver
    {MeshKind::Box, {0.0f, 0.0f, 0.42f}, {0.05f, 0.05f, 0.32f}, {}, kWood},      // handguard
    {MeshKind::Cylinder, {0.0f, 0.02f, 0.75f}, {0.022f, 0.2f, 0.022f}, kLaidAlong, kDarkMetal},
    {MeshKind::Cylinder, {0.0f, 0.085f, 0.17f}, {0.04f, 0.12f, 0.04f}, kLaidAlong, kDarkMetal},  // scope
};
constexpr GunPiece kMachineGunPieces[]{
    {MeshKind::Box, {0.0f, -0.05f, 0.0f}, {0.04f, 0.11f, 0.05f}, {-10.0f, 0.0f, 0.0f}, kPolymer},
    {MeshKind::Box, {0.0f, 0.01f, -0.16f}, {0.05f, 0.09f, 0.22f}, {}, kPolymer},  // stock
    {MeshKind::Box, {0.0f, 0.03f, 0.14f}, {0.08f, 0.1f, 0.36f}, {}, kGunMetal},   // receiver
    {MeshKind::Box,
     {0.0f, -0.1f, 0.16f},
     {0.04f, 0.16f, 0.07f},
     {12.0f, 0.0f, 0.0f},
     kDarkMetal},                                                                             // magazine
    {MeshKind::Cylinder, {0.0f, 0.04f, 0.48f}, {0.06f, 0.16f, 0.06f}, kLaidAlong, kPolymer},  // shroud
    {MeshKind::Cylinder, {0.0f, 0.04f, 0.7f}, {0.024f, 0.08f, 0.024f}, kLaidAlong, kDarkMetal},
};
constexpr GunPiece kShotgunPieces[]{
    {MeshKind::Box, {0.0f, -0.03f, -0.22f}, {0.05f, 0.11f, 0.32f}, {10.0f, 0.0f, 0.0f}, kWood},   // stock
    {MeshKind::Box, {0.0f, 0.01f, 0.07f}, {0.055f, 0.07f, 0.2f}, {}, kGunMetal},                  // receiver
    {MeshKind::Cylinder, {0.0f, 0.03f, 0.47f}, {0.032f, 0.3f, 0.032f}, kLaidAlong, kDarkMetal},   // barrel
    {MeshKind::Cylinder, {0.0f, -0.01f, 0.4f}, {0.026f, 0.22f, 0.026f}, kLaidAlong, kDarkMetal},  // magazine
    {MeshKind::Box, {0.0f, -0.012f, 0.42f}, {0.06f, 0.05f, 0.16f}, {}, kWood},                    // pump
};
constexpr GunPiece kRocketLauncherPieces[]{
    {MeshKind::Cylinder, {0.0f, 0.09f, 0.3f}, {0.14f, 0.55f, 0.14f}, kLaidAlong, kOlive},       // tube
    {MeshKind::Cylinder, {0.0f, 0.09f, 0.84f}, {0.17f, 0.05f, 0.17f}, kLaidAlong, kDarkMetal},  // bell
    {MeshKind::Box, {0.0f, -0.03f, 0.0f}, {0.035f, 0.1f, 0.045f}, {-10.0f, 0.0f, 0.0f}, kDarkMetal},
    {MeshKind::Box, {0.0f, 0.0f, 0.35f}, {0.035f, 0.08f, 0.045f}, {}, kDarkMetal},  // front grip
    {MeshKind::Box, {-0.09f, 0.16f, 0.2f}, {0.04f, 0.06f, 0.1f}, {}, kDarkMetal},   // sight
};

constexpr GunModel kPistolModel{"Pistol", kPistolPieces, {0.0f, 0.03f, 0.16f}, std::nullopt};
// The left grip has to lie on the piece that the hand holds. Here that is the handguard, with its
// middle at z 0.42 and its underside at y -0.025, so the grip at -0.02 is just inside it.
constexpr GunModel kRifleModel{"Rifle", kRiflePieces, {0.0f, 0.02f, 0.95f}, glm::vec3(0.0f, -0.02f, 0.42f)};
constexpr GunModel kMachineGunModel{
    "MachineGun", kMachineGunPieces, {0.0f, 0.04f, 0.78f}, glm::vec3(0.0f, 0.015f, 0.45f)};
constexpr GunModel kShotgunModel{
    "Shotgun", kShotgunPieces, {0.0f, 0.03f, 0.77f}, glm::vec3(0.0f, -0.03f, 0.42f)};
constexpr GunModel kRocketLauncherModel{
    "RocketLauncher", kRocketLauncherPieces, {0.0f, 0.09f, 0.9f}, glm::vec3(0.0f, -0.03f, 0.35f)};

constexpr engine::Color kFlashColor{1.0f, 0.85f, 0.35f};
constexpr engine::Color kTracerColor{1.0f, 0.95f, 0.6f};
constexpr engine::Color kImpactColor{1.0f, 0.55f, 0.15f};

// Makes a glowing child object that carries a Flash. The scale goes on the object's transform,
// unlike the gun pieces, whose size is part of the renderer's offset.
Flash& FlashObject(engine::Transform& parent, const char* name, engine::MeshKind mesh, engine::Color color,
                   const glm::vec3& scale) {
    engine::GameObject& object = parent.GetWorld().CreateGameObject(name, &parent);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<engine::MeshRenderer>(mesh, color, engine::Material::Emissive);
    return object.AddComponent<Flash>();
}

// `rays`: tracers drawn at once, one per pellet of a blast. The launcher's rockets draw themselves.
void AddGunVisuals(engine::GameObject& gun, const GunModel& model, engine::Transform& muzzle, int rays) {
    engine::World& world = gun.GetWorld();
    // Holds the drawn pieces together, apart from the grips and the muzzle, which hang directly
    // under the gun.
    engine::GameObject& body = world.CreateGameObject("Model", &gun.GetTransform());
    for (const GunPiece& piece : model.pieces) {
        engine::GameObject& part = world.CreateGameObject("Piece", &body.GetTransform());
        // The piece's own object stays at the gun's origin; centre, tilt and size all go into the
        // renderer's offset.
        part.AddComponent<engine::MeshRenderer>(piece.mesh, piece.color, engine::Material::Glossy)
            .SetOffset(piece.centre, engine::Euler(piece.tilt), piece.size);
    }
    // A child of the muzzle, so it appears at the barrel's end and follows it.
    Flash& flash =
        FlashObject(muzzle, "MuzzleFlash", engine::MeshKind::Sphere, kFlashColor, glm::vec3(0.22f));
    gun.AddComponent<Gun_OnShot_ShowMuzzleFlash>(&flash);
    // The launcher passes 0: it keeps the muzzle flash but gets no tracer component.
    if (rays == 0) return;
    std::vector<Gun_OnRay_DrawTracer::Trace> traces;
    // Each trace is a pair, a thin box for the ray and a ball for the point it hits, so a blast of
    // 8 pellets takes 16 flash objects. One pair would not do for a shotgun, which casts all its
    // rays in the same call.
    for (int i = 0; i < rays; ++i) {
        traces.push_back({&FlashObject(gun.GetTransform(), "Tracer", engine::MeshKind::Box, kTracerColor,
                                       glm::vec3(0.02f)),
                          &FlashObject(gun.GetTransform(), "Impact", engine::MeshKind::Sphere, kImpactColor,
                                       glm::vec3(0.2f))});
    }
    gun.AddComponent<Gun_OnRay_DrawTracer>(std::move(traces));
}

// Searches depth first, the root itself included. Where several objects share the name, the first
// one met in child order wins; null means that none bears it.
engine::Transform* FindByName(engine::Transform& root, std::string_view name) {
    if (root.GetGameObject().Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (engine::Transform* found = FindByName(root.GetChild(i), name)) return found;
    }
    return nullptr;
}

// On a humanoid the root rides on the chest bone, where it was at the right side in the rest
// pose: it turns with the chest's aim and the hands reach for its grips. By name: while a template
// is being built the animator has not bound its bones yet.
engine::Transform& WeaponRootFor(engine::GameObject& person) {
    engine::World& world = person.GetWorld();
    engine::Transform& body = person.GetTransform();
    if (auto* animator = person.GetComponentInChildren<engine::Animator>(true)) {
        const std::string_view chestName = engine::HumanBoneName(engine::HumanBone::Chest);
        // A person without an animator, or whose skeleton has no bone of this name, falls through
        // to the plain root on the body.
        if (engine::Transform* chest = FindByName(animator->GetTransform(), chestName)) {
            engine::Transform& root =
                world.CreateGameObject(WeaponLoadout::kWeaponRootName, chest).GetTransform();
            // Placed in world space, because a position local to the chest would be turned by the
            // bone's own axes. The offset from the chest is thus settled by the pose at this
            // moment, so the person should be armed before an animation has moved the bone.
            root.SetPositionAndRotation(body.TransformPoint(kRightSideGrip), body.Rotation());
            return root;
        }
    }
    engine::GameObject& root = world.CreateGameObject(WeaponLoadout::kWeaponRootName, &body);
    // With the body itself as parent, the same point serves as the local position and no turn is
    // needed.
    root.GetTransform().SetLocalPosition(kRightSideGrip);
    return root.GetTransform();
}

// The gun's object with its grips and muzzle; the gun component goes on the returned object.
engine::GameObject& GunObject(engine::Transform& root, const GunModel& model, int rays,
                              engine::Transform*& muzzle) {
    engine::World& world = root.GetWorld();
    engine::GameObject& gun = world.CreateGameObject(model.name, &root);
    // Left at the gun's origin, since the pieces are laid out around the right hand.
    world.CreateGameObject("RightGrip", &gun.GetTransform()).AddComponent<WeaponHandle>(Hand::Right);
    if (model.leftGrip) {
        engine::GameObject& left = world.CreateGameObject("LeftGrip", &gun.GetTransform());
        left.GetTransform().SetLocalPosition(*model.leftGrip);
        left.AddComponent<WeaponHandle>(Hand::Left);
    }
    engine::GameObject& muzzleObject =
        world.CreateGameObject(WeaponLoadout::kMuzzleName, &gun.GetTransform());
    muzzleObject.GetTransform().SetLocalPosition(model.muzzle);
    // Handed back to the caller, who passes it on as the gun's shootFrom.
    muzzle = &muzzleObject.GetTransform();
    AddGunVisuals(gun, model, *muzzle, rays);
    return gun;
}

void AddHandTrigger(engine::GameObject& fistsObject, Fists& fists, Hand hand) {
    engine::World& world = fistsObject.GetWorld();
    // The offsets are measured from the root, which sits 0.32 to the right of the body's middle.
    // So -0.02 puts the right trigger at x 0.30 and -0.62 puts the left one at -0.30, both 0.3 +
    // 0.35 = 0.65 ahead. If kRightSideGrip changes, these must change with it to stay symmetrical.
    const bool right = hand == Hand::Right;
    engine::GameObject& trigger =
        world.CreateGameObject(right ? "RightHandTrigger" : "LeftHandTrigger", &fistsObject.GetTransform());
    // In front of the shoulders, relative to the grip at the right side.
    trigger.GetTransform().SetLocalPosition({right ? -0.02f : -0.62f, 0.0f, 0.35f});
    auto& sphere = trigger.AddComponent<engine::SphereCollider>();
    // As wide as each trigger's distance from the middle, so the two spheres just touch there and
    // leave no gap straight ahead.
    sphere.SetRadius(0.3f);
    // A trigger reports the bodies inside it, which MeleeAttackTrigger receives in OnTriggerStay,
    // and does not push them away.
    sphere.SetIsTrigger(true);
    trigger.AddComponent<MeleeAttackTrigger>(&fists, hand);
}

}  // namespace

WeaponKinds WeaponKinds::Load(const engine::AssetRegistry& registry) {
    WeaponKinds kinds;
    // Looked up through both folders, as fists need not be a GunConfig. The guns below are asked
    // for as that type directly.
    kinds.fists = &WeaponContent::Get(registry, "fists");
    // Only the raw pointer is kept from here on, so the kinds own nothing and the configs must be
    // kept alive elsewhere for as long as any weapon uses them.
    kinds.pistol = registry.Get<GunConfig>("pistol").get();
    kinds.rifle = registry.Get<GunConfig>("rifle").get();
    kinds.machineGun = registry.Get<GunConfig>("machine_gun").get();
    kinds.shotgun = registry.Get<GunConfig>("shotgun").get();
    kinds.rocketLauncher = registry.Get<GunConfig>("rocket_launcher").get();
    return kinds;
}

// Meant to be called once per person: each call makes a new root and adds another arsenal. The
// settings are read only during the call, but the configs and the rocket pool they point to stay
// in use afterwards.
CharacterArsenal& WeaponLoadout::Arm(engine::GameObject& person, const WeaponLoadoutSettings& settings) {
    const WeaponKinds& kinds = settings.kinds;
    engine::World& world = person.GetWorld();
    engine::Transform& root = WeaponRootFor(person);
    root.GetGameObject().AddComponent<WeaponUseCondition_NotStunned>();

    // Made without a test, unlike the guns, so a person with no gun configured still has a weapon.
    engine::GameObject& fistsObject = world.CreateGameObject("Fists", &root);
    auto& fists = fistsObject.AddComponent<Fists>(Fists::Settings{.config = kinds.fists,
                                                                  .damageWindow = settings.fistsDamageWindow,
                                                                  .useDelay = settings.fistsUseDelay});
    AddHandTrigger(fistsObject, fists, Hand::Right);
    AddHandTrigger(fistsObject, fists, Hand::Left);

    const auto gunSettings = [&](const GunConfig* config, engine::Transform* muzzle) {
        return Gun::Settings{.config = config, .shootFrom = muzzle, .castMask = settings.castMask};
    };
    // Shared by all the guns below: GunObject sets it and gunSettings reads it within one
    // expression. That works because, since C++17, the object a member is called on is evaluated
    // before the call's arguments, so each gun receives its own muzzle and not the previous gun's.
    // Keep that order when splitting or wrapping these calls.
    engine::Transform* muzzle = nullptr;
    if (kinds.pistol)
        GunObject(root, kPistolModel, 1, muzzle).AddComponent<Gun>(gunSettings(kinds.pistol, muzzle));
    if (kinds.rifle)
        GunObject(root, kRifleModel, 1, muzzle).AddComponent<Gun>(gunSettings(kinds.rifle, muzzle));
    if (kinds.machineGun)
        GunObject(root, kMachineGunModel, 1, muzzle).AddComponent<Gun>(gunSettings(kinds.machineGun, muzzle));
    if (kinds.shotgun) {
        // The pellet count is given twice, as the number of tracers to draw and as the number of
        // rays to cast, and the two must agree for each pellet to have its own tracer. A count
        // below 1 makes the Shotgun constructor throw, which ends the arming there.
        GunObject(root, kShotgunModel, settings.shotgunPellets, muzzle)
            .AddComponent<Shotgun>(gunSettings(kinds.shotgun, muzzle), settings.shotgunPellets,
                                   settings.shotgunSpread);
    }
    // The pool is tested here because the Rpg constructor throws on a null one; without it the
    // person simply goes without a launcher.
    if (kinds.rocketLauncher && settings.rockets) {
        GunObject(root, kRocketLauncherModel, 0, muzzle)
            .AddComponent<Rpg>(gunSettings(kinds.rocketLauncher, muzzle), settings.rockets);
    }

    // A person who brings a level provider of his own (the player's upgrade slot) keeps it.
    if (person.GetComponent<IWeaponLevelProvider>() == nullptr)
        person.AddComponent<ConstantWeaponLevelProvider>(settings.level);
    // By now every weapon hangs under the root and the person has a level provider, so the arsenal
    // is not added to a half-built person. Weapons to be added to this method belong above this
    // line.
    auto& arsenal = person.AddComponent<CharacterArsenal>(&root, settings.defaultProjectiles);
    person.AddComponent<WeaponAutoSwitch>(settings.autoSwitchDelay);
    person.AddComponent<AbortReloadWhenStunned>();
    return arsenal;
}

}  // namespace game
