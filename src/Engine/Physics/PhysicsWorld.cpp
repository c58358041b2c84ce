/*
 * Runs one world's physics step and turns its results into calls on components. A fixed step
 * pushes transforms into the scene, simulates, writes poses back, then delivers the queued events;
 * between steps, bodies that ask for it show a smoothed pose that is taken back at the next
 * frame's start. Each event goes to both sides, from a queue that may grow while it is read. Shape
 * queries check their sizes, set up a reusable shape in the shared implementation object and leave
 * the search to the scene, so two of them must not run at the same time.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Internal/PhysicsWorldImpl.h"
#include "Engine/Physics/Internal/Poses.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Maps each world to its physics. The constructor adds an entry and the destructor removes it, so
// a found pointer is valid only while that PhysicsWorld lives.
std::vector<std::pair<const World*, PhysicsWorld*>>& Registry() {
    static std::vector<std::pair<const World*, PhysicsWorld*>> registry;
    return registry;
}

// The negated comparison also rejects NaN, which a plain test for radius <= 0 would let through.
void CheckRadius(float radius) {
    if (!(radius > 0))
        throw ArgumentOutOfRangeException("radius", "The radius must be positive.", std::to_string(radius));
}

void CheckHalfExtents(const glm::vec3& halfExtents) {
    if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0))
        throw ArgumentOutOfRangeException("halfExtents", "Half extents must be positive.");
}

// Rebuilds the shared box in place and limits its collision margin to a fifth of the smallest half
// extent, so a thin box is not mostly margin. Half extents of 1, 0.05 and 2 allow a margin of at
// most 0.01.
void SetBox(btBoxShape& box, const glm::vec3& halfExtents) {
    const btVector3 half = detail::ToBt(halfExtents);
    box = btBoxShape(half);
    box.setMargin(std::min(box.getMargin(), 0.2f * half[half.minAxis()]));
}

// Asked again right before each call, because an earlier callback of the same event may have
// disabled the component or deactivated its object.
bool ReceivesReports(const GameObject& object, const Component& component) {
    return object.ActiveInHierarchy() && detail::HookAccess::EnabledSelf(component);
}

template <class Call>
void SendToComponents(GameObject& object, Call&& call) {
    // The count is read on every pass, so a component that a callback adds to the end is visited
    // in this same loop.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        // Only components that override a report hook are asked: people carry dozens of others.
        if (!detail::HookAccess::TakesReports(component) || !ReceivesReports(object, component)) continue;
        Guarded(&component, [&] { call(component); });
    }
}

}  // namespace

namespace detail {

PhysicsWorldImpl::PhysicsWorldImpl() {
    queryObject.setCollisionShape(&querySphere);
    // Both lists are cleared and refilled for each side of a collision. Keeping their capacity
    // means that a delivery allocates only when it outgrows them.
    _sideContacts.reserve(256);
    _receivers.reserve(16);
}

// Drains the event queue, including events that callbacks add on the way. A callback that disables
// a body gets back here through Rigidbody::OnDisable; the flag makes that inner call return at
// once, which keeps events in order and keeps _sideContacts and _receivers from being refilled
// while a report still uses them.
void PhysicsWorldImpl::DispatchPending() {
    if (_dispatching) return;  // the running loop picks up what was queued
    _dispatching = true;
    auto& events = scene.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Copied, and the loop goes by index, because a callback can append to the queue and make
        // the vector move its elements.
        const PhysicsEvent event = events[i];
        Deliver(event);
    }
    events.clear();
    _dispatching = false;
}

void PhysicsWorldImpl::Deliver(const PhysicsEvent& event) {
    if (event.isTrigger) {
        DeliverTrigger(event.trigger);
        return;
    }
    const CollisionEvent& e = event.collision;
    auto inWorld = [](const ObjectInfo* info) {
        return info->kind == ObjectKind::Body ? info->body->inWorld : info->collider->inWorld;
    };
    // A pair that lost a side earlier in this loop already had its exit.
    if (e.phase != ContactPhase::Exit && (!inWorld(e.a) || !inWorld(e.b))) return;
    // Side A hears of the pair first, then side B, each with its own view of the contacts.
    DeliverCollision(e, false);
    DeliverCollision(e, true);
}

// Picks the collider to name when an event carries no contacts. The one remembered by the event
// comes first, then a static object's own collider, then the first child of a body; a body without
// children gives null.
static Collider* PrimaryCollider(const ObjectInfo& info, const ColliderState* remembered) {
    if (remembered) return remembered->owner;
    if (info.kind != ObjectKind::Body) return info.collider->owner;
    return info.body->children.empty() ? nullptr : info.body->children[0]->owner;
}

static GameObject& ObjectOf(const ObjectInfo& info) {
    return info.kind == ObjectKind::Body ? info.body->owner->GetGameObject()
                                         : info.collider->owner->GetGameObject();
}

// Builds the report as one side sees it and sends it to that side's receivers. The body's own
// object comes first, followed by the objects of those of its colliders that have a contact in
// this event. An event without contacts, such as an exit may be, therefore reaches only the first
// of these.
void PhysicsWorldImpl::DeliverCollision(const CollisionEvent& e, bool fromB) {
    const ObjectInfo& self = fromB ? *e.b : *e.a;
    const ObjectInfo& other = fromB ? *e.a : *e.b;
    _sideContacts.clear();
    _receivers.clear();
    _receivers.push_back(&ObjectOf(self));
    const auto& contacts = scene.Contacts();
    // The event owns a slice of the scene's contact list: firstContact 12 with contactCount 3
    // reads entries 12, 13 and 14.
    for (std::uint32_t i = e.firstContact; i < e.firstContact + e.contactCount; ++i) {
        const RawContact& raw = contacts[i];
        ContactPoint point;
        point.point = ToGlm(raw.point);
        // The stored normal is the one for side A, so side B gets it reversed: (0, 1, 0) for A
        // becomes (0, -1, 0) for B. The impulse below is turned round the same way.
        point.normal = ToGlm(fromB ? -raw.normalOnA : raw.normalOnA);
        point.thisCollider = (fromB ? raw.colliderB : raw.colliderA)->owner;
        point.otherCollider = (fromB ? raw.colliderA : raw.colliderB)->owner;
        point.separation = raw.separation;
        _sideContacts.push_back(point);
        GameObject& own = point.thisCollider->GetGameObject();
        // Several contacts can belong to one object. Listing it once gives its components one call
        // for the event instead of one for each contact.
        if (std::find(_receivers.begin(), _receivers.end(), &own) == _receivers.end())
            _receivers.push_back(&own);
    }
    Collision collision;
    collision.collider = _sideContacts.empty() ? PrimaryCollider(other, fromB ? e.colliderA : e.colliderB)
                                               : _sideContacts[0].otherCollider;
    collision.rigidbody = other.kind == ObjectKind::Body ? other.body->owner : nullptr;
    collision.impulse = ToGlm(fromB ? -e.impulseOnA : e.impulseOnA);
    // A view into _sideContacts, not a copy: the next side delivered overwrites it, so receivers
    // must copy the contacts they want to keep.
    collision.contacts = _sideContacts;
    for (GameObject* receiver : _receivers) {
        SendToComponents(*receiver, [&](Component& c) {
            switch (e.phase) {
                case ContactPhase::Enter:
                    HookAccess::OnCollisionEnter(c, collision);
                    break;
                case ContactPhase::Stay:
                    HookAccess::OnCollisionStay(c, collision);
                    break;
                case ContactPhase::Exit:
                    HookAccess::OnCollisionExit(c, collision);
                    break;
            }
        });
    }
}

// Tells each collider about the other one. Enter and stay are dropped when a side has left the
// world since they were queued; an exit still goes out, since leaving the world is one way to
// cause it.
void PhysicsWorldImpl::DeliverTrigger(const TriggerEvent& e) {
    if (e.phase != ContactPhase::Exit && (!e.a->inWorld || !e.b->inWorld)) return;
    auto send = [&](ColliderState& self, ColliderState& other) {
        GameObject& own = self.owner->GetGameObject();
        GameObject* body = self.body ? &self.body->owner->GetGameObject() : nullptr;
        // The body's object is left out when the collider sits on that same object, otherwise its
        // components would get the report twice.
        for (GameObject* receiver : {&own, body == &own ? nullptr : body}) {
            if (!receiver) continue;
            SendToComponents(*receiver, [&](Component& c) {
                switch (e.phase) {
                    case ContactPhase::Enter:
                        HookAccess::OnTriggerEnter(c, *other.owner);
                        break;
                    case ContactPhase::Stay:
                        HookAccess::OnTriggerStay(c, *other.owner);
                        break;
                    case ContactPhase::Exit:
                        HookAccess::OnTriggerExit(c, *other.owner);
                        break;
                }
            });
        }
    };
    send(*e.a, *e.b);
    send(*e.b, *e.a);
}

}  // namespace detail

PhysicsWorld::PhysicsWorld(World& world)
    : _world(world), _impl(std::make_unique<detail::PhysicsWorldImpl>()) {
    // Checked before the entry is added, because afterwards Find would return this very object.
    if (Find(world)) throw InvalidOperationException("This world already has a PhysicsWorld.");
    Registry().emplace_back(&world, this);
    world.AddSubsystem(*this);
}

// Leaves the subsystem list and the registry first, so neither can lead to a half-destroyed
// object, then cuts the components loose in an order that matters.
PhysicsWorld::~PhysicsWorld() {
    _world.RemoveSubsystem(*this);
    std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
    // Components that outlive the physics keep their settings and drop their Bullet state.
    auto colliders = std::move(_impl->allColliders);
    // The lists are moved out because they must outlast _impl, which owns them.
    auto bodies = std::move(_impl->allBodies);
    // With _physics null, a body's OnDisable returns early and OnDestroy leaves the world's lists
    // alone.
    for (Collider* c : colliders) c->_physics = nullptr;
    for (Rigidbody* b : bodies) b->_physics = nullptr;
    // The scene goes before the states of its bodies and colliders, so it is never left holding
    // pointers to freed Bullet objects.
    _impl.reset();
    for (Collider* c : colliders) c->_state.reset();
    for (Rigidbody* b : bodies) b->_state.reset();
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    for (const auto& [w, physics] : Registry())
        if (w == &world) return physics;
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Of(const World& world) {
    PhysicsWorld* physics = Find(world);
    if (!physics) throw InvalidOperationException("The world has no PhysicsWorld.");
    return *physics;
}

// Takes the smoothed pose out of the transforms again. Left in, the next OnFixedStep would read it
// as a move made by game code and teleport the body there.
void PhysicsWorld::OnBeginFrame() {
    for (Rigidbody* body : _impl->bodies) body->RestoreSimulatedPose();
}

// Transforms go in, the scene steps, and poses come out before any report is sent, so callbacks
// see the positions after the step. Reports come last also because a callback may enable or
// disable bodies, which changes the lists that the loops above walk.
void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    auto& impl = *_impl;
    for (Rigidbody* body : impl.bodies) body->SyncPose();
    for (Collider* collider : impl.colliders) collider->SyncPose();
    impl.scene.Step(fixedDeltaTime);
    for (Rigidbody* body : impl.bodies) body->WriteBackPose();
    impl.DispatchPending();
}

// The fraction says how far time has run past the last fixed step, measured in steps; each body
// uses it to blend its pose for display.
void PhysicsWorld::OnFixedStepsDone() {
    const float fraction = _world.GetTime().FixedStepFraction();
    for (Rigidbody* body : _impl->bodies) body->ShowSmoothedPose(fraction);
}

glm::vec3 PhysicsWorld::Gravity() const {
    return detail::ToGlm(_impl->scene.World().getGravity());
}

// Bullet holds a gravity value on each body as well, so those using gravity are given the new one
// directly. The loop takes allBodies rather than bodies, which covers the ones that are disabled
// at the moment.
void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _impl->scene.World().setGravity(detail::ToBt(gravity));
    for (Rigidbody* body : _impl->allBodies)
        if (body->UseGravity()) body->ApplySettings();
}

// An ignored body that was never enabled has no state, so the scene gets null, just as when no
// body is ignored.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                           const Rigidbody* ignoredBody) const {
    return _impl->scene.Raycast(detail::ToBt(origin), detail::ToBt(direction), maxDistance, layerMask,
                                hitTriggers, hit, ignoredBody ? ignoredBody->_state.get() : nullptr);
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> hits,
                             float maxDistance, std::uint32_t layerMask, bool hitTriggers) const {
    return _impl->scene.RaycastAll(detail::ToBt(origin), detail::ToBt(direction), maxDistance, layerMask,
                                   hitTriggers, hits);
}

// A cast for one hit is the All version with a buffer of one; hit is only meaningful when the
// result is true.
bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                              bool hitTriggers) const {
    return SphereCastAll(origin, radius, direction, std::span(&hit, 1), maxDistance, layerMask, hitTriggers) >
           0;
}

// The unit quaternion stands for no rotation, since turning a sphere changes nothing. The last
// argument tells the scene that there is room for a single hit.
int PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                std::span<RaycastHit> hits, float maxDistance, std::uint32_t layerMask,
                                bool hitTriggers) const {
    CheckRadius(radius);
    _impl->querySphere.setUnscaledRadius(radius);
    return _impl->scene.ShapeCast(_impl->querySphere, detail::MakePose(origin, glm::quat(1, 0, 0, 0)),
                                  detail::ToBt(direction), maxDistance, layerMask, hitTriggers, hits,
                                  hits.size() == 1);
}

bool PhysicsWorld::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                           RaycastHit& hit, const glm::quat& orientation, float maxDistance,
                           std::uint32_t layerMask, bool hitTriggers) const {
    return BoxCastAll(center, halfExtents, direction, std::span(&hit, 1), orientation, maxDistance, layerMask,
                      hitTriggers) > 0;
}

int PhysicsWorld::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                             const glm::vec3& direction, std::span<RaycastHit> hits,
                             const glm::quat& orientation, float maxDistance, std::uint32_t layerMask,
                             bool hitTriggers) const {
    CheckHalfExtents(halfExtents);
    SetBox(_impl->queryBox, halfExtents);
    return _impl->scene.ShapeCast(_impl->queryBox, detail::MakePose(center, orientation),
                                  detail::ToBt(direction), maxDistance, layerMask, hitTriggers, hits,
                                  hits.size() == 1);
}

// The shape is set on the query object each time, because the previous overlap may have left the
// box there.
int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                std::uint32_t layerMask, bool hitTriggers) const {
    CheckRadius(radius);
    auto& impl = *_impl;
    impl.querySphere.setUnscaledRadius(radius);
    impl.queryObject.setCollisionShape(&impl.querySphere);
    impl.queryObject.setWorldTransform(detail::MakePose(center, glm::quat(1, 0, 0, 0)));
    return impl.scene.Overlap(impl.queryObject, layerMask, hitTriggers, results);
}

int PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                             std::span<Collider*> results, const glm::quat& orientation,
                             std::uint32_t layerMask, bool hitTriggers) const {
    CheckHalfExtents(halfExtents);
    auto& impl = *_impl;
    SetBox(impl.queryBox, halfExtents);
    impl.queryObject.setCollisionShape(&impl.queryBox);
    impl.queryObject.setWorldTransform(detail::MakePose(center, orientation));
    return impl.scene.Overlap(impl.queryObject, layerMask, hitTriggers, results);
}

// Both colliders need their physics state, which the scene uses to identify the pair; without it
// this throws, whereas GetIgnoreCollision just answers false.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (!a._state || !b._state)
        throw InvalidOperationException(
            "Collisions can only be ignored between colliders that were enabled.");
    _impl->scene.IgnoreCollision(*a._state, *b._state, ignore);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return a._state && b._state && _impl->scene.IsCollisionIgnored(*a._state, *b._state);
}

}  // namespace engine
