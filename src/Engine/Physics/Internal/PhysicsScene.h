#pragma once

// Bullet side of the physics layer. Only the physics module's sources include
// this header; game code sees Rigidbody, the colliders and PhysicsWorld.

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace engine::detail {

class PhysicsScene;
struct BodyState;
struct ColliderState;

enum class ObjectKind : std::uint8_t { Body, Static, Trigger };

// What the user pointer of each of our collision objects points at.
struct ObjectInfo {
    ObjectKind kind = ObjectKind::Static;
    std::uint64_t serial = 0;
    BodyState* body = nullptr;          // the body itself, or the body a trigger belongs to
    ColliderState* collider = nullptr;  // static and trigger objects: their collider
    std::uint32_t layerBits = 0;        // layers of the colliders in this object
    std::uint32_t collidesWith = 0;     // layers any of them collides with
};

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};                 // box: full extents
    float radius = 0.5f;                  // sphere, capsule
    float height = 2.0f;                  // capsule: along Y, caps included
    glm::vec3 scale{1.0f};                // world scale of the collider's transform, baked into the shape
    std::span<const glm::vec3> vertices;  // mesh
    std::span<const std::uint32_t> indices;
};

struct ColliderState {
    Collider* owner = nullptr;
    const PhysicsScene* scene = nullptr;
    ObjectInfo info;  // used while the collider is its own collision object
    ShapeKind shapeKind = ShapeKind::Box;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    btTransform centerOffset = btTransform::getIdentity();
    int layer = 0;
    bool isTrigger = false;
    bool inWorld = false;
    BodyState* body = nullptr;                      // the body it belongs to
    int childIndex = -1;                            // index in the body's compound (solid colliders)
    std::unique_ptr<btCollisionObject> object;      // static object or ghost
    btTransform pose = btTransform::getIdentity();  // children: relative to the body; others: world
};

struct BodyState {
    BodyState();
    Rigidbody* owner = nullptr;
    ObjectInfo info;
    btCompoundShape compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> children;  // by compound child index
    std::vector<ColliderState*> triggers;
    float mass = 1.0f;
    btVector3 inertia{0, 0, 0};
    bool kinematic = false;
    bool enabled = false;  // wanted in the world (it is only there while it has a solid child)
    bool inWorld = false;
    btVector3 centerOfMass{0, 0, 0};
    btTransform pose = btTransform::getIdentity();  // pose of the body's object
};

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

// A contact seen from side a of its pair; normal is the push on a.
struct RawContact {
    ColliderState* colliderA = nullptr;
    ColliderState* colliderB = nullptr;
    btVector3 point;
    btVector3 normalOnA;
    float separation = 0.0f;
    float impulse = 0.0f;
    ObjectInfo* a = nullptr;
    ObjectInfo* b = nullptr;
    std::uint32_t order = 0;
};

struct CollisionEvent {
    ContactPhase phase = ContactPhase::Enter;
    ObjectInfo* a = nullptr;
    ObjectInfo* b = nullptr;
    btVector3 impulseOnA{0, 0, 0};
    std::uint32_t firstContact = 0;
    std::uint32_t contactCount = 0;
    // The colliders of the first contact, named again by the exit (null once removed).
    ColliderState* colliderA = nullptr;
    ColliderState* colliderB = nullptr;
};

struct TriggerEvent {
    ContactPhase phase = ContactPhase::Enter;
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
};

// Either kind of report, queued in the order they are delivered.
struct PhysicsEvent {
    bool isTrigger = false;
    CollisionEvent collision;
    TriggerEvent trigger;
};

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    std::unique_ptr<ColliderState> CreateCollider(Collider* owner, const ShapeDesc& desc, bool isTrigger,
                                                  int layer);
    // Replaces the shape (and trigger kind); a collider in the world leaves it (its pairs exit).
    void SetShape(ColliderState& collider, const ShapeDesc& desc, bool isTrigger);
    // Throws for a shape that cannot be built.
    static void Validate(const ShapeDesc& desc);
    std::unique_ptr<BodyState> CreateBody(Rigidbody* owner, float mass, bool kinematic);

    // pose: relative to the body's object for solid colliders of a body, else world.
    void AddCollider(ColliderState& collider, BodyState* body, const btTransform& pose);
    void RemoveCollider(ColliderState& collider);
    // Before the collider's state is freed: nothing may point at it any more.
    void ForgetCollider(ColliderState& collider);
    void SetColliderPose(ColliderState& collider, const btTransform& pose);
    void SetColliderLayer(ColliderState& collider, int layer);

    void EnableBody(BodyState& body, const btTransform& pose);
    void DisableBody(BodyState& body);
    // Moves the body to the pose of its object; a kinematic body is driven there by the next step.
    void SetBodyPose(BodyState& body, const btTransform& pose);
    btTransform BodyPose(const BodyState& body) const;  // pose of the body's object
    void SetKinematic(BodyState& body, bool kinematic);
    void SetMass(BodyState& body, float mass);
    void SetCenterOfMass(BodyState& body, const btVector3& localPoint);

    void IgnoreCollision(ColliderState& a, ColliderState& b, bool ignore);
    bool IsCollisionIgnored(const ColliderState& a, const ColliderState& b) const;

    // One simulation step; fills Events() and Contacts().
    void Step(float dt);

    // Step reports, then reports made by removals since (exits), in order.
    std::vector<PhysicsEvent>& Events() { return _events; }
    const std::vector<RawContact>& Contacts() const { return _contacts; }

    // ignored: a body whose colliders the ray passes through, left out before any shape test.
    bool Raycast(const btVector3& origin, const btVector3& direction, float maxDistance, std::uint32_t mask,
                 bool hitTriggers, RaycastHit& hit, const BodyState* ignored = nullptr) const;
    int RaycastAll(const btVector3& origin, const btVector3& direction, float maxDistance, std::uint32_t mask,
                   bool hitTriggers, std::span<RaycastHit> hits) const;
    // shape is a sphere or box; it moves without turning.
    int ShapeCast(const btConvexShape& shape, const btTransform& start, const btVector3& direction,
                  float maxDistance, std::uint32_t mask, bool hitTriggers, std::span<RaycastHit> hits,
                  bool nearestOnly) const;
    int Overlap(btCollisionObject& query, std::uint32_t mask, bool hitTriggers, std::span<Collider*> results);

    btDiscreteDynamicsWorld& World() { return *_world; }

    bool PairAllowed(const ObjectInfo& a, const ObjectInfo& b) const;
    static ColliderState* ColliderOf(const ObjectInfo& info, int childIndex);
    static btTransform ShapeWorldTransform(const ColliderState& collider);

private:
    struct TriggerPairKey {
        ColliderState* a;
        ColliderState* b;
    };

    void BuildShape(ColliderState& collider, const ShapeDesc& desc);
    static void TickCallback(btDynamicsWorld* world, btScalar timeStep);
    void CollectContacts();
    void DiffReports();
    void RefreshLayers(ObjectInfo& info, const BodyState* body, const ColliderState* single);
    void RefreshProxy(btCollisionObject* object);
    void RefreshBodyShape(BodyState& body);
    void UpdateBodyShape(BodyState& body);
    void UpdateMassProps(BodyState& body);
    void AddBodyToWorld(BodyState& body);
    void RemoveBodyFromWorld(BodyState& body);
    void ExitPairsOf(const ObjectInfo* object, const ColliderState* collider);
    void RefreshMatrixIfChanged();

    // First of all, so that everything of Bullet's below comes from the pool.
    struct PooledMemory {
        PooledMemory();
    } _pooledMemory;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;

    std::uint64_t _nextSerial = 1;
    std::uint64_t _matrixVersion = 0;
    // The layer rows the pairs in the world were filtered with.
    std::array<std::uint32_t, Physics::kLayerCount> _appliedMatrix{};
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _ignoredPairs;  // collider serials, sorted

    std::vector<RawContact> _contacts;
    std::vector<TriggerPairKey> _triggerPairs, _previousTriggerPairs;
    std::vector<CollisionEvent> _collisionPairs, _previousCollisionPairs;
    std::vector<PhysicsEvent> _events;
};

// The collider's current layer (its object's), so that queries see layer changes at once.
// Defined by the component side.
int LiveLayer(const ColliderState& collider);

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine::detail
