#include "Plugins/App/Weapons/Visuals/Gun_OnRay_DrawTracer.h"

#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Visuals/Flash.h"
#include "Plugins/Validation/ComponentValidationErrors.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr float kTracerSeconds = 0.05f;
constexpr float kImpactSeconds = 0.08f;
constexpr float kTracerWidth = 0.025f;

}  // namespace

Gun_OnRay_DrawTracer::Gun_OnRay_DrawTracer(Flash* tracer, Flash* impact) : _tracer(tracer), _impact(impact) {
    if (_tracer == nullptr) throw engine::ArgumentNullException("tracer");
    if (_impact == nullptr) throw engine::ArgumentNullException("impact");
}

void Gun_OnRay_DrawTracer::Construct() {
    if (_gun != nullptr) return;
    _gun = GetComponentInParent<Gun>(true);
    if (_gun == nullptr) throw ParentComponentValidationError(*this, engine::Type::Of<Gun>());
}

void Gun_OnRay_DrawTracer::OnEnable() {
    _onHit = _gun->Hit().Subscribe(
        [this](Gun& gun, const engine::RaycastHit& hit) {
            Draw(gun.ShootFromPosition(), hit.point);
            _impact->GetTransform().SetPosition(hit.point);
            _impact->Show(kImpactSeconds);
        },
        this);
    _onMissed = _gun->Missed().Subscribe(
        [this](Gun&, const glm::vec3& origin, const glm::vec3& direction) {
            // A miss after a hit (an ally, a wall) keeps the tracer that ends at the hit.
            if (!_impact->IsShown()) Draw(origin, origin + direction * Gun::MaxCastDistance);
        },
        this);
}

void Gun_OnRay_DrawTracer::OnDisable() {
    _gun->Hit().Unsubscribe(_onHit);
    _gun->Missed().Unsubscribe(_onMissed);
}

void Gun_OnRay_DrawTracer::Draw(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    if (length <= 0.0f) return;
    engine::Transform& tracer = _tracer->GetTransform();
    tracer.SetPositionAndRotation((from + to) * 0.5f, engine::LookRotation(offset / length));
    tracer.SetLocalScale({kTracerWidth, kTracerWidth, length});
    _tracer->Show(kTracerSeconds);
}

}  // namespace game
