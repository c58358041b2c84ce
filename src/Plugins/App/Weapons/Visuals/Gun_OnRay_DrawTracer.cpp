/*
 * Turns a gun's ray events into short-lived tracers and impact sparks. Each Shot event moves on to
 * the next trace pair, and the Hit or Missed events that follow draw with that pair, so the gun
 * has to raise Shot before them. The handlers are subscribed only while the component is enabled,
 * and the index and struck flag carry the current ray's state between them.
 */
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

Gun_OnRay_DrawTracer::Gun_OnRay_DrawTracer(std::vector<Trace> traces) : _traces(std::move(traces)) {
    if (_traces.empty())
        throw engine::ArgumentException("A gun draws its rays with at least one tracer.", "traces");
    for (const Trace& trace : _traces) {
        if (trace.tracer == nullptr) throw engine::ArgumentNullException("tracer");
        if (trace.impact == nullptr) throw engine::ArgumentNullException("impact");
    }
}

void Gun_OnRay_DrawTracer::Construct() {
    // Awake calls this too, so a later call keeps the gun already found.
    if (_gun != nullptr) return;
    _gun = GetComponentInParent<Gun>(true);
    if (_gun == nullptr) throw ParentComponentValidationError(*this, engine::Type::Of<Gun>());
}

void Gun_OnRay_DrawTracer::OnEnable() {
    _onShot = _gun->Shot().Subscribe(
        [this](Gun&, const glm::vec3&, const glm::vec3&) {
            // Advances before drawing, so with three traces the first ray uses index 1, then 2,
            // then 0. The constructor refuses an empty list, which would make this a modulus by
            // zero.
            _current = (_current + 1) % _traces.size();
            _struck = false;
        },
        this);
    _onHit = _gun->Hit().Subscribe(
        [this](Gun& gun, const engine::RaycastHit& hit) {
            _struck = true;
            Draw(gun.ShootFromPosition(), hit.point);
            Flash& impact = *_traces[_current].impact;
            impact.GetTransform().SetPosition(hit.point);
            impact.Show(kImpactSeconds);
        },
        this);
    _onMissed = _gun->Missed().Subscribe(
        [this](Gun&, const glm::vec3& origin, const glm::vec3& direction) {
            // A miss after a hit (an ally, a wall) keeps the tracer that ends at the hit.
            if (!_struck) Draw(origin, origin + direction * Gun::MaxCastDistance);
        },
        this);
}

void Gun_OnRay_DrawTracer::OnDisable() {
    _gun->Shot().Unsubscribe(_onShot);
    _gun->Hit().Unsubscribe(_onHit);
    _gun->Missed().Unsubscribe(_onMissed);
}

void Gun_OnRay_DrawTracer::Draw(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    // A zero offset has no direction, and the division below would give NaN.
    if (length <= 0.0f) return;
    Flash& flash = *_traces[_current].tracer;
    engine::Transform& tracer = flash.GetTransform();
    // Centred between the ends and stretched along local Z: from z = 0 to z = 10 the tracer sits
    // at 5 with a Z scale of 10, which fits a mesh one unit long.
    tracer.SetPositionAndRotation((from + to) * 0.5f, engine::LookRotation(offset / length));
    tracer.SetLocalScale({kTracerWidth, kTracerWidth, length});
    flash.Show(kTracerSeconds);
}

}  // namespace game
