/*
 * Shows a car's damage by recolouring its body and moving smoke and flame spheres. Awake records
 * the look of each body piece and builds the spheres hidden. Update then works out the damage
 * level every frame, switches looks through Show only when that level changes, and runs Animate
 * while there is damage. The stored level starts as Intact, which matches the hidden effects.
 */
#include "Plugins/App/Vehicles/Visuals/CarDamageEffects.h"

#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/Visuals/CarBodyVisuals.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Color;

const Color kSoot = Color::FromBytes(28, 26, 25);
const Color kGreySmoke = Color::FromBytes(120, 120, 122);
const Color kBlackSmoke = Color::FromBytes(40, 38, 38);
const Color kFlameOuter = Color::FromBytes(255, 110, 20);
const Color kFlameInner = Color::FromBytes(255, 205, 70);

constexpr float kPuffSeconds = 1.8f;  // from the bonnet to gone
constexpr float kPuffRise = 2.6f;
constexpr float kPuffDrift = 0.7f;  // backwards over a puff's life

// Where smoke and flames come out: the bonnet when the body has one, else the front.
glm::vec3 EngineBay(const CarBodyVisuals* visuals) {
    // The hood's local position serves as an offset from the effects' own object, so the two agree
    // only while the hood hangs directly under that object.
    if (visuals != nullptr && visuals->HasPart(CarBodyPart::Hood))
        return visuals->GetPart(CarBodyPart::Hood).intact->GetTransform().LocalPosition();
    return {0.0f, 1.0f, 1.5f};
}

engine::MeshRenderer& Blob(engine::GameObject& parent, const char* name, Color color,
                           engine::Material material) {
    engine::GameObject& object = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    return object.AddComponent<engine::MeshRenderer>(engine::MeshKind::Sphere, color, material);
}

}  // namespace

// Also true while the car burns, since Show keeps the smoke on at both damaged levels.
bool CarDamageEffects::IsSmoking() const {
    return _smoke->ActiveSelf();
}

bool CarDamageEffects::IsBurning() const {
    return _fire->ActiveSelf();
}

// Keeps a fifth of the paint's distance from soot, so differently painted cars stay slightly
// different: a channel of 0.5 over soot of 0.1 gives 0.18. Alpha is left as it was.
Color CarDamageEffects::Charred(const Color& paint) {
    const float keep = 0.2f;
    return {kSoot.r + (paint.r - kSoot.r) * keep, kSoot.g + (paint.g - kSoot.g) * keep,
            kSoot.b + (paint.b - kSoot.b) * keep, paint.a};
}

void CarDamageEffects::Awake() {
    ValidationExtensions::RequireInParent(this, _car);
    std::vector<engine::MeshRenderer*> renderers;
    // Gathered before the smoke and flames are created; otherwise Show would treat them as body
    // pieces and repaint them too.
    GetGameObject().GetComponentsInChildren(renderers, true);
    _body.reserve(renderers.size());
    for (engine::MeshRenderer* renderer : renderers)
        _body.push_back({renderer, renderer->GetColor(), renderer->GetMaterial()});

    engine::World& world = GetWorld();
    const glm::vec3 bay = EngineBay(GetComponent<CarBodyVisuals>());
    _smoke = &world.CreateGameObject("Smoke", &GetTransform());
    _smoke->GetTransform().SetLocalPosition(bay + glm::vec3(0.0f, 0.15f, 0.0f));
    for (int i = 0; i < kPuffCount; ++i) {
        engine::MeshRenderer& puff = Blob(*_smoke, "Puff", kGreySmoke, engine::Material::Matte);
        _puffs[static_cast<std::size_t>(i)] = &puff.GetTransform();
        _puffRenderers[static_cast<std::size_t>(i)] = &puff;
    }
    _fire = &world.CreateGameObject("Fire", &GetTransform());
    _fire->GetTransform().SetLocalPosition(bay);
    // Integer division places the flames in pairs: 0 and 1 at x -0.3 and 0.3 with z 0, then 2 and
    // 3 at the same x with z -0.9.
    for (int i = 0; i < kFlameCount; ++i) {
        engine::MeshRenderer& flame =
            Blob(*_fire, "Flame", i % 2 == 0 ? kFlameOuter : kFlameInner, engine::Material::Emissive);
        // Across the bonnet and back onto the cabin.
        flame.GetTransform().SetLocalPosition({(float(i % 2) - 0.5f) * 0.6f, 0.2f, -float(i / 2) * 0.9f});
        _flames[static_cast<std::size_t>(i)] = &flame.GetTransform();
    }
    // Update calls Show only on a change of level, so an undamaged car would keep these visible if
    // they were not switched off here.
    _smoke->SetActive(false);
    _fire->SetActive(false);
}

void CarDamageEffects::Update() {
    const CarDamageLevel level = CarDamageLevelOf(_car->IsWorking(), _car->Health(), _car->MaxHealth());
    if (level != _level) Show(level);
    // Reads the level Show has just stored, so new smoke is placed in the same frame it appears.
    if (_level != CarDamageLevel::Intact) Animate(static_cast<float>(GetWorld().GetTime().TimeSinceStart()));
}

void CarDamageEffects::Show(CarDamageLevel level) {
    _level = level;
    const bool burning = level == CarDamageLevel::Burning;
    // Works from the recorded look, not the current one, so charring never builds up and leaving
    // Burning brings the paint back.
    for (const Look& look : _body) {
        look.renderer->SetColor(burning ? Charred(look.color) : look.color);
        look.renderer->SetMaterial(burning ? engine::Material::Matte : look.material);
    }
    for (engine::MeshRenderer* puff : _puffRenderers) puff->SetColor(burning ? kBlackSmoke : kGreySmoke);
    _smoke->SetActive(level != CarDamageLevel::Intact);
    _fire->SetActive(burning);
}

void CarDamageEffects::Animate(float time) {
    for (int i = 0; i < kPuffCount; ++i) {
        // Each puff rises, swells and thins out, a sixth of a life after the one before it.
        const float age = glm::fract(time / kPuffSeconds + float(i) / float(kPuffCount));
        const float sway = std::sin(time * 1.3f + float(i) * 1.7f) * 0.15f;
        // Grows with age, then shrinks over the last fifth of the life: at age 0.9 it is 1.11 *
        // 0.5 = 0.555. Reaching zero at the end hides the jump back to the bonnet.
        const float size = (0.3f + 0.9f * age) * std::min(1.0f, (1.0f - age) * 5.0f);
        engine::Transform& puff = *_puffs[static_cast<std::size_t>(i)];
        puff.SetLocalPosition({sway, age * kPuffRise, -age * kPuffDrift});
        puff.SetLocalScale(glm::vec3(size));
    }
    if (_level != CarDamageLevel::Burning) return;
    for (int i = 0; i < kFlameCount; ++i) {
        // Swings between 0.5 and 1, so a flame's height runs from 0.45 to 0.9. The offset per
        // flame keeps them out of step.
        const float flicker = 0.75f + 0.25f * std::sin(time * 19.0f + float(i) * 2.3f);
        _flames[static_cast<std::size_t>(i)]->SetLocalScale({0.5f * flicker, 0.9f * flicker, 0.5f * flicker});
    }
}

}  // namespace game
