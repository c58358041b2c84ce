/*
 * Connects collider components to the physics scene. Register creates the scene state on first use
 * and places the collider under a body or in the world; Unregister takes it out but keeps the
 * state for the next enable. Setters go through RebuildShape, which removes the collider, swaps
 * its shape and registers it again. SyncPose passes on later transform and layer changes, and
 * OnDestroy finally drops the state.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Internal/PhysicsWorldImpl.h"
#include "Engine/Physics/Internal/Poses.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

namespace engine {

int detail::LiveLayer(const ColliderState& collider) {
    // Asks the game object itself, not the copy of the layer held in the state.
    return collider.owner->GetGameObject().Layer();
}

Collider::Collider() = default;
// Defined here because the unique_ptr member needs the complete ColliderState to delete it, and
// the header only declares that type.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    RebuildShape();
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    RebuildShape();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return _state && _state->inWorld && _state->body ? _state->body->owner : nullptr;
}

void Collider::OnEnable() {
    Register();
}

void Collider::OnDisable() {
    Unregister();
}

void Collider::OnDestroy() {
    // The scene has to forget the state before it is freed below.
    if (_physics && _state) _physics->Impl().scene.ForgetCollider(*_state);
    if (_physics) std::erase(_physics->Impl().allColliders, this);
    _state.reset();
    _physics = nullptr;
}

Rigidbody* Collider::FindBody() const {
    // Starts at the collider's own object, so a body there wins over one on a parent. Bodies being
    // detached are skipped, which lets colliders move on to the next one up.
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
        if (body && !body->_detaching) return body;
    }
    return nullptr;
}

detail::ShapeDesc Collider::MakeDesc() const {
    detail::ShapeDesc desc;
    desc.center = _center;
    desc.scale = detail::LossyScale(GetTransform());
    Describe(desc);
    return desc;
}

static bool CanBuild(const detail::ShapeDesc& desc) {
    // Only a mesh can be without a shape; the other kinds have usable defaults.
    return desc.kind != detail::ShapeKind::Mesh || !desc.indices.empty();
}

void Collider::Register() {
    // Set before the empty-mesh return below: RebuildShape takes a null _physics to mean never
    // enabled, and would then ignore triangles that arrive later.
    _physics = PhysicsWorld::Find(GetWorld());
    if (!_physics) throw InvalidOperationException("Colliders need a PhysicsWorld in their world.");
    auto& impl = _physics->Impl();
    const detail::ShapeDesc desc = MakeDesc();
    if (!CanBuild(desc)) return;  // an empty mesh joins once it has triangles
    if (_state && _state->inWorld) return;
    if (!_state) {
        _state = impl.scene.CreateCollider(this, desc, _isTrigger, GetGameObject().Layer());
        // Added once, with the state, and kept while disabled; impl.colliders holds the collider
        // only while it is registered.
        impl.allColliders.push_back(this);
    }
    // The layer may have changed while a kept state was out of the world.
    _state->layer = GetGameObject().Layer();
    Rigidbody* body = FindBody();
    // A body without an enabled state counts as no body, so the collider is placed as static.
    detail::BodyState* home = body && body->_state && body->_state->enabled ? body->_state.get() : nullptr;
    // Recording pose and version now lets the next SyncPose skip a transform that has not moved
    // since.
    detail::ReadWorldPose(GetTransform(), _worldPosition, _worldRotation);
    _syncedVersion = GetTransform().WorldVersion();
    // Solid colliders under a body take a pose relative to it, triggers a world pose. With the
    // body at x = 10 and an unrotated child at x = 12, a solid collider gets 2 and a trigger 12.
    const btTransform pose = home && !_isTrigger ? detail::RelativePose(GetTransform(), body->GetTransform())
                                                 : detail::MakePose(_worldPosition, _worldRotation);
    impl.scene.AddCollider(*_state, home, pose);
    impl.colliders.push_back(this);
    impl.DispatchPending();
}

void Collider::Unregister() {
    if (!_physics || !_state || !_state->inWorld) return;
    auto& impl = _physics->Impl();
    impl.scene.RemoveCollider(*_state);
    std::erase(impl.colliders, this);
    impl.DispatchPending();
}

void Collider::Reattach() {
    if (!_physics || !_state || !_state->inWorld) return;
    // Register returns early for a collider still in the world, so it has to leave before a new
    // body can be looked up.
    Unregister();
    Register();
}

void Collider::RebuildShape() {
    if (!_physics) return;  // built when first enabled
    // No state after an enable means the mesh was empty then, so this may be its first chance to
    // join.
    if (!_state) {
        if (IsActiveAndEnabled()) Register();
        return;
    }
    const detail::ShapeDesc desc = MakeDesc();
    // Validated before removal, so a bad shape throws while the old one is still in the world.
    detail::PhysicsScene::Validate(desc);
    // Read before Unregister changes it; a disabled collider gets the new shape but stays out.
    const bool wasRegistered = _state->inWorld;
    Unregister();
    _physics->Impl().scene.SetShape(*_state, desc, _isTrigger);
    if (wasRegistered) Register();
}

// Register must have created the state first: _physics and _state are used without a check.
void Collider::SyncPose() {
    auto& scene = _physics->Impl().scene;
    // Comes before the version test, which tracks only the pose and would miss a layer change.
    scene.SetColliderLayer(*_state, GetGameObject().Layer());
    // Most colliders stay put from step to step: the version tells so without reading the pose.
    const std::uint32_t version = GetTransform().WorldVersion();
    if (version == _syncedVersion) return;
    _syncedVersion = version;
    const detail::BodyState* body = _state->body;
    if (!body || _isTrigger) {
        glm::vec3 position;
        glm::quat rotation;
        detail::ReadWorldPose(GetTransform(), position, rotation);
        // The version can change while the pose ends up the same; the scene is then left alone.
        if (position == _worldPosition && rotation == _worldRotation) return;
        _worldPosition = position;
        _worldRotation = rotation;
        scene.SetColliderPose(*_state, detail::MakePose(position, rotation));
        return;
    }
    const Transform& bodyTransform = body->owner->GetTransform();
    // A collider on the body's own object cannot move relative to it.
    if (&bodyTransform == &GetTransform()) return;
    const btTransform pose = detail::RelativePose(GetTransform(), bodyTransform);
    // Moving the body changes the child's world pose but not its relative one. Recomputing that
    // brings rounding noise, which the tolerance keeps from counting as a move.
    if (!detail::NearlySamePose(pose, _state->pose)) scene.SetColliderPose(*_state, pose);
}

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    RebuildShape();
}

// Fills in only what is particular to the shape; MakeDesc has already set centre and scale.
void BoxCollider::Describe(detail::ShapeDesc& desc) const {
    desc.kind = detail::ShapeKind::Box;
    desc.size = _size;
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    RebuildShape();
}

void SphereCollider::Describe(detail::ShapeDesc& desc) const {
    desc.kind = detail::ShapeKind::Sphere;
    desc.radius = _radius;
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    RebuildShape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    RebuildShape();
}

void CapsuleCollider::Describe(detail::ShapeDesc& desc) const {
    desc.kind = detail::ShapeKind::Capsule;
    desc.radius = _radius;
    // The height counts both caps: the defaults of height 2 and radius 0.5 leave a straight middle
    // part of 1.
    desc.height = _height;
}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // Rebuilds once both arrays are replaced, so new vertices are never paired with old indices.
    RebuildShape();
}

void MeshCollider::Describe(detail::ShapeDesc& desc) const {
    desc.kind = detail::ShapeKind::Mesh;
    desc.vertices = _vertices;
    desc.indices = _indices;
}

}  // namespace engine
