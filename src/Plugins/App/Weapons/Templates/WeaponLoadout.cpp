#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Plugins/App/Weapons/AbortReloadWhenStunned.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Conditions/WeaponUseCondition_NotStunned.h"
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

namespace game {

namespace {

// Where the right hand holds a gun: shoulder height, to the right and in front of the body, so
// the muzzle is outside the person's own body.
constexpr glm::vec3 kRightSideGrip{0.32f, 1.3f, 0.3f};

// A box (a tube for the launcher) held at its back end; the muzzle sits at its front.
struct GunModel {
    const char* name;
    float length;
    float thickness;
    engine::Color color;
    bool tube = false;
};

constexpr GunModel kPistolModel{"Pistol", 0.25f, 0.07f, {0.15f, 0.15f, 0.17f}};
constexpr GunModel kRifleModel{"Rifle", 0.95f, 0.07f, {0.35f, 0.22f, 0.12f}};
constexpr GunModel kMachineGunModel{"MachineGun", 0.8f, 0.11f, {0.2f, 0.22f, 0.2f}};
constexpr GunModel kShotgunModel{"Shotgun", 0.75f, 0.09f, {0.3f, 0.18f, 0.1f}};
constexpr GunModel kRocketLauncherModel{"RocketLauncher", 1.0f, 0.16f, {0.25f, 0.32f, 0.2f}, true};

constexpr engine::Color kFlashColor{1.0f, 0.85f, 0.35f};
constexpr engine::Color kTracerColor{1.0f, 0.95f, 0.6f};
constexpr engine::Color kImpactColor{1.0f, 0.55f, 0.15f};

Flash& FlashObject(engine::Transform& parent, const char* name, engine::MeshKind mesh, engine::Color color,
                   const glm::vec3& scale) {
    engine::GameObject& object = parent.GetWorld().CreateGameObject(name, &parent);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<engine::MeshRenderer>(mesh, color, engine::Material::Emissive);
    return object.AddComponent<Flash>();
}

void AddGunVisuals(engine::GameObject& gun, const GunModel& model, engine::Transform& muzzle) {
    engine::GameObject& body = gun.GetWorld().CreateGameObject("Model", &gun.GetTransform());
    auto& renderer = body.AddComponent<engine::MeshRenderer>(
        model.tube ? engine::MeshKind::Cylinder : engine::MeshKind::Box, model.color,
        engine::Material::Glossy);
    if (model.tube) {
        renderer.SetOffset({0.0f, 0.0f, model.length * 0.5f}, engine::Euler(90.0f, 0.0f, 0.0f),
                           {model.thickness * 2.0f, model.length * 0.5f, model.thickness * 2.0f});
    } else {
        renderer.SetOffset({0.0f, 0.0f, model.length * 0.5f}, glm::quat(1, 0, 0, 0),
                           {model.thickness, model.thickness * 1.6f, model.length});
    }
    Flash& flash =
        FlashObject(muzzle, "MuzzleFlash", engine::MeshKind::Sphere, kFlashColor, glm::vec3(0.22f));
    gun.AddComponent<Gun_OnShot_ShowMuzzleFlash>(&flash);
    if (model.tube) return;  // rockets draw themselves
    Flash& tracer =
        FlashObject(gun.GetTransform(), "Tracer", engine::MeshKind::Box, kTracerColor, glm::vec3(0.02f));
    Flash& impact =
        FlashObject(gun.GetTransform(), "Impact", engine::MeshKind::Sphere, kImpactColor, glm::vec3(0.2f));
    gun.AddComponent<Gun_OnRay_DrawTracer>(&tracer, &impact);
}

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
        if (engine::Transform* chest = FindByName(animator->GetTransform(), chestName)) {
            engine::Transform& root =
                world.CreateGameObject(WeaponLoadout::kWeaponRootName, chest).GetTransform();
            root.SetPositionAndRotation(body.TransformPoint(kRightSideGrip), body.Rotation());
            return root;
        }
    }
    engine::GameObject& root = world.CreateGameObject(WeaponLoadout::kWeaponRootName, &body);
    root.GetTransform().SetLocalPosition(kRightSideGrip);
    return root.GetTransform();
}

// The gun's object with its grips and muzzle; the gun component goes on the returned object.
engine::GameObject& GunObject(engine::Transform& root, const GunModel& model, engine::Transform*& muzzle) {
    engine::World& world = root.GetWorld();
    engine::GameObject& gun = world.CreateGameObject(model.name, &root);
    world.CreateGameObject("RightGrip", &gun.GetTransform()).AddComponent<WeaponHandle>(Hand::Right);
    if (model.length > 0.5f) {
        engine::GameObject& left = world.CreateGameObject("LeftGrip", &gun.GetTransform());
        left.GetTransform().SetLocalPosition({0.0f, 0.0f, model.length * 0.5f});
        left.AddComponent<WeaponHandle>(Hand::Left);
    }
    engine::GameObject& muzzleObject =
        world.CreateGameObject(WeaponLoadout::kMuzzleName, &gun.GetTransform());
    muzzleObject.GetTransform().SetLocalPosition({0.0f, 0.05f, model.length});
    muzzle = &muzzleObject.GetTransform();
    AddGunVisuals(gun, model, *muzzle);
    return gun;
}

void AddHandTrigger(engine::GameObject& fistsObject, Fists& fists, Hand hand) {
    engine::World& world = fistsObject.GetWorld();
    const bool right = hand == Hand::Right;
    engine::GameObject& trigger =
        world.CreateGameObject(right ? "RightHandTrigger" : "LeftHandTrigger", &fistsObject.GetTransform());
    // In front of the shoulders, relative to the grip at the right side.
    trigger.GetTransform().SetLocalPosition({right ? -0.02f : -0.62f, 0.0f, 0.35f});
    auto& sphere = trigger.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.3f);
    sphere.SetIsTrigger(true);
    trigger.AddComponent<MeleeAttackTrigger>(&fists, hand);
}

}  // namespace

WeaponKinds WeaponKinds::Load(const engine::AssetRegistry& registry) {
    WeaponKinds kinds;
    kinds.fists = &WeaponContent::Get(registry, "fists");
    kinds.pistol = registry.Get<GunConfig>("pistol").get();
    kinds.rifle = registry.Get<GunConfig>("rifle").get();
    kinds.machineGun = registry.Get<GunConfig>("machine_gun").get();
    kinds.shotgun = registry.Get<GunConfig>("shotgun").get();
    kinds.rocketLauncher = registry.Get<GunConfig>("rocket_launcher").get();
    return kinds;
}

CharacterArsenal& WeaponLoadout::Arm(engine::GameObject& person, const WeaponLoadoutSettings& settings) {
    const WeaponKinds& kinds = settings.kinds;
    engine::World& world = person.GetWorld();
    engine::Transform& root = WeaponRootFor(person);
    root.GetGameObject().AddComponent<WeaponUseCondition_NotStunned>();

    engine::GameObject& fistsObject = world.CreateGameObject("Fists", &root);
    auto& fists = fistsObject.AddComponent<Fists>(Fists::Settings{.config = kinds.fists,
                                                                  .damageWindow = settings.fistsDamageWindow,
                                                                  .useDelay = settings.fistsUseDelay});
    AddHandTrigger(fistsObject, fists, Hand::Right);
    AddHandTrigger(fistsObject, fists, Hand::Left);

    const auto gunSettings = [&](const GunConfig* config, engine::Transform* muzzle) {
        return Gun::Settings{.config = config, .shootFrom = muzzle, .castMask = settings.castMask};
    };
    engine::Transform* muzzle = nullptr;
    if (kinds.pistol)
        GunObject(root, kPistolModel, muzzle).AddComponent<Gun>(gunSettings(kinds.pistol, muzzle));
    if (kinds.rifle) GunObject(root, kRifleModel, muzzle).AddComponent<Gun>(gunSettings(kinds.rifle, muzzle));
    if (kinds.machineGun)
        GunObject(root, kMachineGunModel, muzzle).AddComponent<Gun>(gunSettings(kinds.machineGun, muzzle));
    if (kinds.shotgun) {
        GunObject(root, kShotgunModel, muzzle)
            .AddComponent<Shotgun>(gunSettings(kinds.shotgun, muzzle), settings.shotgunPellets,
                                   settings.shotgunSpread);
    }
    if (kinds.rocketLauncher && settings.rockets) {
        GunObject(root, kRocketLauncherModel, muzzle)
            .AddComponent<Rpg>(gunSettings(kinds.rocketLauncher, muzzle), settings.rockets);
    }

    // A person who brings a level provider of his own (the player's upgrade slot) keeps it.
    if (person.GetComponent<IWeaponLevelProvider>() == nullptr)
        person.AddComponent<ConstantWeaponLevelProvider>(settings.level);
    auto& arsenal = person.AddComponent<CharacterArsenal>(&root, settings.defaultProjectiles);
    person.AddComponent<WeaponAutoSwitch>(settings.autoSwitchDelay);
    person.AddComponent<AbortReloadWhenStunned>();
    return arsenal;
}

}  // namespace game
