/*
 * Wraps a Bullet dynamics world: it creates collider and body states, moves them in and out of the
 * world, steps the simulation and answers ray, shape and overlap queries. Bullet objects point
 * back to an ObjectInfo and shapes to a ColliderState, and those links drive the pair filters, the
 * queries and the contact reports. Step applies layer matrix changes, runs one tick whose callback
 * gathers contacts into sorted lists, and then compares these with the lists of the step before to
 * append enter, stay and exit events. Filters are consulted when a pair is made, so code that
 * changes layers, shapes or ignored pairs refreshes the broadphase proxy afterwards. The usual
 * order is create, enable or add, step, then remove before a state is destroyed.
 */
#include "Engine/Physics/Internal/PhysicsScene.h"

#include "Engine/Core/Errors.h"
#include "Engine/Physics/Internal/BulletMemory.h"
#include "Engine/Physics/Internal/RayBox.h"
#include "Engine/Physics/Physics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Contacts farther apart than this do not count as touching.
constexpr float kContactOffset = 0.01f;
// Casts are clamped to this length (infinite casts are allowed at the API).
constexpr float kMaxQueryDistance = 10000.0f;
// A shape cast hit closer than this to the start overlapped the collider there.
constexpr float kStartOverlapDistance = 1e-4f;
// A direction no longer than this has no usable heading, so CastLength turns the query down
// instead of dividing by a length near zero.
constexpr float kMinDirectionLength = 1e-6f;

// Collision objects carry an ObjectInfo in their user pointer while shapes carry a ColliderState,
// so the two casts must not be mixed up. The result is null for a null object and for one whose
// user pointer was not set, such as a bare query object, and callers test for that.
ObjectInfo* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<ObjectInfo*>(object->getUserPointer()) : nullptr;
}

// Bit b of row a decides: with a mask of 0b100100, layers 2 and 5 collide with a and the others do
// not.
bool LayersCollide(int a, int b) {
    return (Physics::LayerCollisionMask(a) & (1u << b)) != 0;
}

// Per-child filter inside compounds: Bullet asks it for each child pair of a body pair.
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    // The pointers are the ones BuildShape stored in the shapes. A shape without one does not
    // belong to a collider here, so there is nothing to filter by and the pair is let through.
    const auto* a = static_cast<const ColliderState*>(shape0->getUserPointer());
    const auto* b = static_cast<const ColliderState*>(shape1->getUserPointer());
    if (!a || !b) return true;
    if (!LayersCollide(a->layer, b->layer)) return false;
    // Bullet's child callbacks are plain global functions shared by all worlds, so the scene that
    // holds the ignore list has to be found through the collider.
    return !a->scene || !a->scene->IsCollisionIgnored(*a, *b);
}

// Hands Bullet's broadphase question to PairAllowed. The answer is kept for as long as the pair
// lives, which is why later changes to layers or ignored pairs go through RefreshProxy.
class OverlapFilter final : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const PhysicsScene& scene) : _scene(scene) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const ObjectInfo* a = InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const ObjectInfo* b = InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        // Objects without an ObjectInfo get no pairs, since there are no layers or body to judge
        // them by.
        if (!a || !b) return false;
        return _scene.PairAllowed(*a, *b);
    }

private:
    const PhysicsScene& _scene;
};

// Queries ask LiveLayer instead of using the cached layerBits that pair filtering works with. A
// body yields the union over its children, so children on layers 2 and 5 give 0b100100.
std::uint32_t LiveLayerBits(const ObjectInfo& info) {
    if (info.kind != ObjectKind::Body) return 1u << LiveLayer(*info.collider);
    std::uint32_t bits = 0;
    for (const ColliderState* child : info.body->children) bits |= 1u << LiveLayer(*child);
    return bits;
}

// Bullet's solver sizes its scratch pools exactly to each new high of bodies and contacts, so a
// scene that slowly gets busier allocates now and then. Doubling a pool whenever it had to grow
// makes those allocations die out.
class Solver final : public btSequentialImpulseConstraintSolver {
public:
    // Has to run between steps, as Step does, because reserving moves the arrays that the solver
    // works on during a tick. Each pool has its own high mark, so growth in one leaves the others
    // alone.
    void GrowPools() {
        Grow(m_tmpSolverBodyPool, _body);
        Grow(m_tmpSolverContactConstraintPool, _contact);
        Grow(m_tmpSolverContactFrictionConstraintPool, _friction);
        Grow(m_tmpSolverContactRollingFrictionConstraintPool, _rolling);
        Grow(m_tmpSolverNonContactConstraintPool, _nonContact);
        Grow(m_orderTmpConstraintPool, _order);
        Grow(m_orderNonContactConstraintPool, _orderNonContact);
        Grow(m_orderFrictionConstraintPool, _orderFriction);
        Grow(m_tmpConstraintSizesPool, _sizes);
    }

private:
    template <class Array>
    static void Grow(Array& pool, int& seen) {
        // Capacity above the remembered mark means Bullet grew the pool since the last call. With
        // 10 slots and a mark of 0, the pool goes to 20 and the mark to 20; nothing more happens
        // until Bullet needs a 21st slot, and then 21 becomes 42.
        if (pool.capacity() <= seen) return;
        pool.reserve(pool.capacity() * 2);
        // Remembering the doubled capacity is what stops the next call from doubling again without
        // need.
        seen = pool.capacity();
    }

    int _body = 0, _contact = 0, _friction = 0, _rolling = 0, _nonContact = 0;
    int _order = 0, _orderNonContact = 0, _orderFriction = 0, _sizes = 0;
};

// The coarse test for a whole object. A body passes when at least one child is on a masked layer,
// so the child that is really struck still has to go through ColliderPasses.
bool ObjectMayPass(const ObjectInfo* info, std::uint32_t mask, bool hitTriggers) {
    return info && (hitTriggers || info->kind != ObjectKind::Trigger) && (LiveLayerBits(*info) & mask) != 0;
}

// The exact test for a single collider, applied once the child is known. A null collider, as
// ColliderOf may return, fails it.
bool ColliderPasses(const ColliderState* collider, std::uint32_t mask, bool hitTriggers) {
    return collider && collider->inWorld && (mask & (1u << LiveLayer(*collider))) != 0 &&
           (hitTriggers || !collider->isTrigger);
}

// Whether a point lies strictly inside a primitive collider (meshes have no inside).
bool Contains(const ColliderState& collider, const btVector3& worldPoint) {
    // Bringing the point into the shape's own frame lets the cases below ignore pose and centre
    // offset. ShapeWorldTransform needs a collider that is in the world.
    const btVector3 p = PhysicsScene::ShapeWorldTransform(collider).invXform(worldPoint);
    switch (collider.shapeKind) {
        case ShapeKind::Box: {
            // The extents with margin are the full size of the box; Bullet keeps the margin inside
            // them.
            const btVector3 h = static_cast<const btBoxShape&>(*collider.shape).getHalfExtentsWithMargin();
            return std::abs(p.x()) < h.x() && std::abs(p.y()) < h.y() && std::abs(p.z()) < h.z();
        }
        case ShapeKind::Sphere: {
            const float r = static_cast<const btSphereShape&>(*collider.shape).getRadius();
            // Comparing squares avoids a root. The strict sign means a point exactly on the
            // surface counts as outside, as in the other cases.
            return p.length2() < r * r;
        }
        case ShapeKind::Capsule: {
            const auto& capsule = static_cast<const btCapsuleShape&>(*collider.shape);
            const float half = capsule.getHalfHeight();
            const float r = capsule.getRadius();
            // The nearest point of the capsule's core segment along local Y. With half height 0.5
            // and radius 0.5, a point at y 0.9 is measured from y 0.5; the distance 0.4 is below
            // the radius, so it is inside.
            const btVector3 axisPoint(0, std::clamp(p.y(), -half, half), 0);
            return (p - axisPoint).length2() < r * r;
        }
        case ShapeKind::Mesh:
            return false;
    }
    return false;
}

// Keeps hits sorted by distance, one per collider, dropping the farthest when full.
int InsertHit(std::span<RaycastHit> hits, int count, const RaycastHit& hit) {
    // One collider can be reported several times, for instance once per mesh triangle. A kept hit
    // that is as near or nearer wins; a farther one is taken out here, and the new hit is then
    // placed by distance.
    for (int i = 0; i < count; ++i) {
        if (hits[i].collider != hit.collider) continue;
        if (hits[i].distance <= hit.distance) return count;
        std::copy(hits.begin() + i + 1, hits.begin() + count, hits.begin() + i);
        --count;
        break;
    }
    // Walking back over strictly farther hits puts equal distances in order of arrival.
    int at = count;
    while (at > 0 && hits[at - 1].distance > hit.distance) --at;
    // The buffer is full of hits that are as near or nearer, so the new one is dropped.
    if (at >= static_cast<int>(hits.size())) return count;
    // When the buffer is full, the last hit is left out of the shift and overwritten. With room
    // for three and distances 1, 4, 6, adding 3 gives at 1 and last 2: the 4 moves to the end, the
    // 6 is lost, and the result is 1, 3, 4.
    const int last = std::min(count, static_cast<int>(hits.size()) - 1);
    std::copy_backward(hits.begin() + at, hits.begin() + last, hits.begin() + last + 1);
    hits[at] = hit;
    return std::min(count + 1, static_cast<int>(hits.size()));
}

RaycastHit MakeHit(ColliderState& collider, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = ToGlm(point);
    // A zero normal is passed on as it is, because normalizing it would divide by zero.
    hit.normal = ToGlm(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = distance;
    hit.collider = collider.owner;
    // Triggers attached to a body report that body too, since AddCollider stores it for them as
    // well. A collider without a body gives null.
    hit.rigidbody = collider.body ? collider.body->owner : nullptr;
    return hit;
}

// For a compound Bullet puts the child index in the triangle field. Without shape info the result
// is -1, which ColliderOf resolves to the lone child of a body or to the object's own collider.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Shared by ray and shape casts: filters candidates and keeps the nearest hit or all of them.
class HitCollector {
public:
    // The span must have room for at least one hit when nearestOnly is set, because Add writes
    // element 0 unchecked. The callers turn away empty spans or pass a single hit.
    HitCollector(float length, std::uint32_t mask, bool hitTriggers, std::span<RaycastHit> hits,
                 bool nearestOnly, const BodyState* ignored = nullptr)
        : _length(length),
          _mask(mask),
          _hitTriggers(hitTriggers),
          _hits(hits),
          _nearestOnly(nearestOnly),
          _ignored(ignored) {}

    // Runs before the narrow test to save its cost. Triggers attached to the ignored body carry
    // the same body pointer, so they are skipped along with its solid colliders.
    bool MayHit(const btBroadphaseProxy* proxy) const {
        const ObjectInfo* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return ObjectMayPass(info, _mask, _hitTriggers) && !(_ignored && info->body == _ignored);
    }

    // Turns what Bullet struck into the collider it belongs to, and checks that child itself: a
    // body may have been let through by MayHit for the sake of another child on a masked layer.
    ColliderState* Candidate(const btCollisionObject* object,
                             const btCollisionWorld::LocalShapeInfo* shapeInfo) const {
        const ObjectInfo* info = InfoOf(object);
        ColliderState* collider = info ? PhysicsScene::ColliderOf(*info, ChildIndexOf(shapeInfo)) : nullptr;
        return ColliderPasses(collider, _mask, _hitTriggers) ? collider : nullptr;
    }

    // False when a nearer hit is already kept.
    bool Add(ColliderState& collider, const btCollisionObject* object, float fraction, const btVector3& point,
             const btVector3& normal, bool normalInWorldSpace) {
        // The count check lets the first hit through even at fraction 1, which the initial nearest
        // value would otherwise refuse.
        if (_nearestOnly && _count > 0 && fraction >= _nearest) return false;
        // Bullet may give the normal in the object's frame. Only the rotation is applied, because
        // a direction has no position.
        const btVector3 worldNormal =
            normalInWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
        // Bullet works in fractions of the cast: 0.25 of a clamped length of 40 is a distance of
        // 10.
        const RaycastHit hit = MakeHit(collider, point, worldNormal, fraction * _length);
        if (_nearestOnly) {
            _hits[0] = hit;
            _count = 1;
            _nearest = fraction;
        } else {
            _count = InsertHit(_hits, _count, hit);
        }
        return true;
    }

    float Length() const { return _length; }
    bool NearestOnly() const { return _nearestOnly; }
    int Count() const { return _count; }

private:
    float _length;
    std::uint32_t _mask;
    bool _hitTriggers;
    std::span<RaycastHit> _hits;
    bool _nearestOnly;
    const BodyState* _ignored;
    int _count = 0;
    float _nearest = 1.0f;
};

// Feeds Bullet's ray test into a HitCollector. Boxes used directly as an object's shape are solved
// in needsCollision, while other shapes, including boxes inside compounds, come back from Bullet
// through addSingleResult. The collector is held by reference and must outlive the test.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const btVector3& from, const btVector3& direction, HitCollector& collector)
        : _from(from), _direction(direction), _collector(collector) {
        // The default sub-simplex cast is centimetres off against large boxes like a city's ground.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!_collector.MayHit(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A body whose lone collider is simulated as itself shows its box here as well, so it
        // takes the short path too.
        if (object->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        // A city is boxes, and every wheel casts a ray each step: Bullet's iterative convex cast
        // costs a hundred times this exact answer. Bullet asks through a const hook.
        const_cast<RayCallback*>(this)->HitBox(*object);
        // The box has already been handled, hit or miss. Returning true would have Bullet test it
        // a second time.
        return false;
    }

    // Called by Bullet and by HitBox. The returned fraction is Bullet's cut-off for later
    // candidates, so rejected hits return the old value and leave the search as long as it was.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderState* collider = _collector.Candidate(result.m_collisionObject, result.m_localShapeInfo);
        // A ray ignores the colliders it starts inside.
        if (!collider || Contains(*collider, _from)) return m_closestHitFraction;
        // The point is computed from the ray itself, because a ray result carries just a fraction
        // and a normal.
        const btVector3 point = _from + _direction * (result.m_hitFraction * _collector.Length());
        if (_collector.Add(*collider, result.m_collisionObject, result.m_hitFraction, point,
                           result.m_hitNormalLocal, normalInWorldSpace) &&
            _collector.NearestOnly()) {
            // Shortening the cut-off is right for a nearest-hit search alone. When collecting many
            // hits it stays at its start value, so that farther colliders are still reported.
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
        }
        return m_closestHitFraction;
    }

private:
    void HitBox(const btCollisionObject& object) {
        const auto& box = static_cast<const btBoxShape&>(*object.getCollisionShape());
        const btTransform& pose = object.getWorldTransform();
        // The whole segment rather than the unit direction, so the fraction that comes back is on
        // the same scale as Bullet's own.
        const btVector3 along = _direction * _collector.Length();
        float fraction = 0;
        btVector3 normal;
        // The segment is moved into the box's frame. The start takes the full inverse pose, the
        // direction just the rotation, whose inverse is its transpose. A hit no nearer than the
        // current cut-off is dropped here.
        if (!SegmentEntersBox(pose.invXform(_from), pose.getBasis().transpose() * along,
                              box.getHalfExtentsWithMargin(), fraction, normal) ||
            fraction >= m_closestHitFraction)
            return;
        // The null shape info becomes child index -1 and so finds the body's lone collider. The
        // normal is rotated to world space first, which is why the call below passes true.
        btCollisionWorld::LocalRayResult result(&object, nullptr, pose.getBasis() * normal, fraction);
        addSingleResult(result, true);
    }

    btVector3 _from;
    btVector3 _direction;
    HitCollector& _collector;
};

// The counterpart of RayCallback for moving convex shapes. There is no short path for boxes, so
// the results all come from Bullet's sweep.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCallback(HitCollector& collector) : _collector(collector) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _collector.MayHit(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderState* collider = _collector.Candidate(result.m_hitCollisionObject, result.m_localShapeInfo);
        // A shape cast ignores the colliders it overlaps at its start.
        if (!collider || result.m_hitFraction * _collector.Length() < kStartOverlapDistance)
            return m_closestHitFraction;
        // Despite its name, the hit point of a sweep result is in world space, so it goes to the
        // collector unchanged; the normal still depends on the flag.
        if (_collector.Add(*collider, result.m_hitCollisionObject, result.m_hitFraction,
                           result.m_hitPointLocal, result.m_hitNormalLocal, normalInWorldSpace) &&
            _collector.NearestOnly())
            m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

private:
    HitCollector& _collector;
};

// Collects the distinct colliders that touch a query object. Bullet calls addSingleResult for each
// contact point, so one collider may turn up many times and is kept once.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject& query, std::uint32_t mask, bool hitTriggers,
                    std::span<Collider*> results)
        : _query(query), _mask(mask), _hitTriggers(hitTriggers), _results(results) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The query object itself is left out, in case it is also in the world.
        return object != &_query && ObjectMayPass(InfoOf(object), _mask, _hitTriggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet may pass the two objects in either order, and the child index has to be taken
        // from the side that is not the query.
        const bool queryIsFirst = wrap0->getCollisionObject() == &_query;
        const btCollisionObject* other =
            queryIsFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        const ObjectInfo* info = InfoOf(other);
        ColliderState* collider =
            info ? PhysicsScene::ColliderOf(*info, queryIsFirst ? index1 : index0) : nullptr;
        // Bullet also reports points that are near but still apart; a positive distance means
        // there is a gap and thus no overlap. The returned value has no meaning for the
        // collection.
        if (point.getDistance() > 0 || !ColliderPasses(collider, _mask, _hitTriggers)) return 0;
        for (int i = 0; i < _count; ++i)
            if (_results[i] == collider->owner) return 0;
        // Further colliders are dropped once the span is full, so the count never exceeds its
        // size. Which ones are kept then depends on the order in which Bullet reports them.
        if (_count < static_cast<int>(_results.size())) _results[_count++] = collider->owner;
        return 0;
    }

    int Count() const { return _count; }

private:
    const btCollisionObject& _query;
    std::uint32_t _mask;
    bool _hitTriggers;
    std::span<Collider*> _results;
    int _count = 0;
};

// Orders collision pairs by the serials of their two objects. It must agree with the sort in
// CollectContacts, since the merge walk in DiffReports relies on both lists having this order.
// Trigger pairs hold colliders instead, so they use a comparison of their own.
template <class Pair>
bool PairLess(const Pair& x, const Pair& y) {
    if (x.a->serial != y.a->serial) return x.a->serial < y.a->serial;
    return x.b->serial < y.b->serial;
}

}  // namespace

// The compound starts with its bounding tree enabled and room for one child, and grows as
// AddCollider appends more.
BodyState::BodyState() : compound(true, 1) {}

// A bouncy ball bounces off a dead floor: the bouncier surface wins.
static btScalar BouncierRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    // Restitutions of 0.8 and 0 give 0.8. Multiplying them would give 0, and the ball would stay
    // on the floor.
    return std::max(a->getRestitution(), b->getRestitution());
}

// Must run before Bullet allocates anything for a scene. PooledFree reads a header in front of
// each block, and a block from another allocator would not have one.
PhysicsScene::PooledMemory::PooledMemory() {
    UsePooledBulletMemory();
}

PhysicsScene::PhysicsScene()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<Solver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())),
      _filter(std::make_unique<OverlapFilter>(*this)),
      _matrixVersion(Physics::MatrixVersion()) {
    // A copy of the matrix as the proxies know it, so that RefreshMatrixIfChanged can tell which
    // rows differ.
    for (int layer = 0; layer < Physics::kLayerCount; ++layer)
        _appliedMatrix[layer] = Physics::LayerCollisionMask(layer);
    _world->setGravity(btVector3(0, -9.81f, 0));
    // From here on each new broadphase pair is decided by OverlapFilter, which is why objects are
    // added with AllFilter masks.
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    // Passing this makes the scene the world's user info, from which the static TickCallback finds
    // its way back.
    _world->setInternalTickCallback(&PhysicsScene::TickCallback, this);
    // Static and sleeping objects keep their boxes until we move them.
    _world->setForceUpdateAllAabbs(false);
    // These three hooks are global in Bullet. Setting them again for another scene is harmless,
    // because the functions hold no state of a particular scene.
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    gCalculateCombinedRestitutionCallback = &BouncierRestitution;
    // Room up front keeps ordinary steps from allocating. These are not limits; the vectors still
    // grow when a scene needs more.
    _contacts.reserve(4096);
    _triggerPairs.reserve(1024);
    _previousTriggerPairs.reserve(1024);
    _collisionPairs.reserve(2048);
    _previousCollisionPairs.reserve(2048);
    _events.reserve(4096);
}

PhysicsScene::~PhysicsScene() {
    // Components own the states; whatever is still in the world goes out without reports.
    auto& objects = _world->getCollisionObjectArray();
    // Going backwards, the object removed is the last in the array, so no other object moves into
    // a slot that has yet to be visited.
    for (int i = objects.size() - 1; i >= 0; --i) _world->removeCollisionObject(objects[i]);
}

// The collider gets its shape but is not in the world until AddCollider. If the description is
// invalid, BuildShape throws and the half-made state is released.
std::unique_ptr<ColliderState> PhysicsScene::CreateCollider(Collider* owner, const ShapeDesc& desc,
                                                            bool isTrigger, int layer) {
    auto state = std::make_unique<ColliderState>();
    state->owner = owner;
    state->scene = this;
    // Bodies and colliders draw from one counter, so a serial is unique within the scene. It fixes
    // the order of pairs and reports, and unlike an address it does not change from run to run.
    state->info.serial = _nextSerial++;
    state->isTrigger = isTrigger;
    state->layer = layer;
    BuildShape(*state, desc);
    return state;
}

// Leaves the collider out of the world; the caller has to add it again with AddCollider.
void PhysicsScene::SetShape(ColliderState& collider, const ShapeDesc& desc, bool isTrigger) {
    // Must come first: the compound or the collision object still points to the old shape, which
    // BuildShape destroys.
    RemoveCollider(collider);
    // A trigger needs a ghost object and a solid collider a plain one. Dropping the object makes
    // AddCollider create the right kind.
    if (collider.isTrigger != isTrigger) collider.object.reset();
    collider.isTrigger = isTrigger;
    BuildShape(collider, desc);
    if (collider.object) collider.object->setCollisionShape(collider.shape.get());
}

void PhysicsScene::Validate(const ShapeDesc& desc) {
    if (desc.kind != ShapeKind::Mesh) return;
    // Four indices leave a remainder of 1 and are refused, and so is an empty list, which would
    // pass the remainder test alone.
    if (desc.indices.size() < 3 || desc.indices.size() % 3 != 0)
        throw ArgumentException("A mesh collider needs whole triangles.", "indices");
    // Together with the check above this also proves that there is at least one vertex, which
    // BuildShape relies on when it takes the address of the first.
    for (auto index : desc.indices)
        if (index >= desc.vertices.size())
            throw ArgumentOutOfRangeException("indices", "A triangle index is past the last vertex.",
                                              std::to_string(index));
}

// Replaces whatever shape the collider had. The collider must be out of the world, and its address
// must stay fixed afterwards because the shape keeps a pointer to it.
void PhysicsScene::BuildShape(ColliderState& collider, const ShapeDesc& desc) {
    // Checked before anything is released, so a bad mesh throws while the old shape is still
    // whole.
    Validate(desc);
    ColliderState* state = &collider;
    state->shapeKind = desc.kind;
    // The shape goes first, then the index array, then the vertices: each refers to the next
    // without owning it.
    state->shape.reset();
    state->meshData.reset();
    state->meshVertices.clear();
    state->meshIndices.clear();
    // Primitives take the size of the scale without its sign. A mesh uses the signed scale further
    // down, so a negative axis mirrors its vertices.
    const glm::vec3 scale = glm::abs(desc.scale);
    switch (desc.kind) {
        case ShapeKind::Box: {
            // A size of 2 with a scale of -3 gives a half extent of 3 on that axis.
            const btVector3 half = ToBt(glm::abs(desc.size) * scale * 0.5f);
            // The cap is a fifth of the thinnest half extent: a box 0.1 thick has a half extent of
            // 0.05 and so a margin of at most 0.01.
            auto box = std::make_unique<btBoxShape>(half);
            // The margin lives inside the box; keep it smaller than thin boxes.
            box->setMargin(std::min(box->getMargin(), 0.2f * half[half.minAxis()]));
            state->shape = std::move(box);
            break;
        }
        case ShapeKind::Sphere:
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 with scale (1,
            // 3, 2) becomes 1.5.
            state->shape = std::make_unique<btSphereShape>(std::abs(desc.radius) *
                                                           std::max({scale.x, scale.y, scale.z}));
            break;
        case ShapeKind::Capsule: {
            const float radius = std::abs(desc.radius) * std::max(scale.x, scale.z);
            // The described height includes both round ends, while Bullet wants the part between
            // them. Height 2 and radius 0.5 leave a cylinder of 1; height 0.8 would leave -0.2 and
            // is held at 0, which makes the capsule a sphere.
            const float cylinder = std::max(0.0f, std::abs(desc.height) * scale.y - 2.0f * radius);
            state->shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            break;
        }
        case ShapeKind::Mesh: {
            state->meshVertices.reserve(desc.vertices.size());
            for (const auto& v : desc.vertices) state->meshVertices.push_back(ToBt(v * desc.scale));
            for (auto index : desc.indices) {
                state->meshIndices.push_back(static_cast<int>(index));
            }
            // Bullet reads these vectors in place, so they must live as long as the shape and must
            // not be resized. The vertex stride is that of btVector3, which holds four floats and
            // not three.
            state->meshData = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(state->meshIndices.size() / 3), state->meshIndices.data(), 3 * sizeof(int),
                static_cast<int>(state->meshVertices.size()), &state->meshVertices[0][0], sizeof(btVector3));
            state->shape = std::make_unique<btBvhTriangleMeshShape>(state->meshData.get(), true);
            break;
        }
    }
    state->centerOffset = btTransform::getIdentity();
    // The centre uses the signed scale, so it moves to the other side when an axis is mirrored. A
    // mesh has no offset here; its vertices already say where it lies.
    if (desc.kind != ShapeKind::Mesh) state->centerOffset.setOrigin(ToBt(desc.center * desc.scale));
    // ChildPairAllowed finds layer and scene through this pointer.
    state->shape->setUserPointer(state);
}

// The body is not in the world yet. EnableBody or RefreshBodyShape adds it once it is both enabled
// and has a collider.
std::unique_ptr<BodyState> PhysicsScene::CreateBody(Rigidbody* owner, float mass, bool kinematic) {
    auto state = std::make_unique<BodyState>();
    state->owner = owner;
    state->info.kind = ObjectKind::Body;
    state->info.serial = _nextSerial++;
    state->info.body = state.get();
    state->mass = mass;
    state->kinematic = kinematic;
    // There is no motion state, so poses are written and read directly through SetBodyPose and
    // BodyPose. The zero inertia is replaced by UpdateMassProps when the first collider arrives.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &state->compound, btVector3(0, 0, 0));
    state->body = std::make_unique<btRigidBody>(info);
    state->body->setUserPointer(&state->info);
    // Bullet's defaults send slow bodies to sleep too early for walking characters.
    state->body->setSleepingThresholds(0.1f, 0.1f);
    return state;
}

// Gives the pose of the shape itself, centre offset included. A solid collider on a body is found
// through its child transform, which is kept in the compound even while the body uses the lone
// shape directly. Other colliders need their own object, which exists after AddCollider.
btTransform PhysicsScene::ShapeWorldTransform(const ColliderState& collider) {
    if (!collider.isTrigger && collider.body)
        return collider.body->body->getWorldTransform() *
               collider.body->compound.getChildTransform(collider.childIndex);
    return collider.object->getWorldTransform();
}

ColliderState* PhysicsScene::ColliderOf(const ObjectInfo& info, int childIndex) {
    if (info.kind != ObjectKind::Body) return info.collider;
    const auto& children = info.body->children;
    // An index outside the children is either the -1 of a hit without shape info or a number that
    // is no child index. With one child the answer is clear anyway; with several it is null, and
    // callers skip the hit.
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
    return children.size() == 1 ? children[0] : nullptr;
}

// Rejects what can be decided for whole objects. For bodies with several colliders the layer bits
// are unions, so a pair may pass here and then have its child pairs refused by ChildPairAllowed.
bool PhysicsScene::PairAllowed(const ObjectInfo& a, const ObjectInfo& b) const {
    // A trigger carries the body it is attached to, so this also keeps a body from setting off its
    // own triggers.
    if (a.body && a.body == b.body) return false;
    const bool aTrigger = a.kind == ObjectKind::Trigger;
    const bool bTrigger = b.kind == ObjectKind::Trigger;
    if (aTrigger || bTrigger) {
        // A trigger takes part when at least one side belongs to a body. Two scenery colliders
        // cannot start or stop touching through simulation.
        if (!a.body && !b.body) return false;
    } else {
        const bool aDynamic = a.kind == ObjectKind::Body && !a.body->kinematic;
        const bool bDynamic = b.kind == ObjectKind::Body && !b.body->kinematic;
        // Without a dynamic body on either side, contact forces could move nothing. This drops
        // pairs of kinematic bodies, and kinematic bodies against static colliders.
        if (!aDynamic && !bDynamic) return false;
    }
    if ((a.collidesWith & b.layerBits) == 0) return false;
    if (_ignoredPairs.empty()) return true;
    // Bodies of several colliders are filtered child by child.
    const ColliderState* ca = a.kind == ObjectKind::Body
                                  ? (a.body->children.size() == 1 ? a.body->children[0] : nullptr)
                                  : a.collider;
    const ColliderState* cb = b.kind == ObjectKind::Body
                                  ? (b.body->children.size() == 1 ? b.body->children[0] : nullptr)
                                  : b.collider;
    return !(ca && cb && IsCollisionIgnored(*ca, *cb));
}

bool PhysicsScene::IsCollisionIgnored(const ColliderState& a, const ColliderState& b) const {
    if (_ignoredPairs.empty()) return false;
    // Ordering the serials makes the question symmetric: (7, 3) and (3, 7) both look up the pair
    // (3, 7).
    const auto key = std::minmax(a.info.serial, b.info.serial);
    return std::binary_search(_ignoredPairs.begin(), _ignoredPairs.end(), std::pair(key.first, key.second));
}

void PhysicsScene::IgnoreCollision(ColliderState& a, ColliderState& b, bool ignore) {
    const auto minmax = std::minmax(a.info.serial, b.info.serial);
    const std::pair key(minmax.first, minmax.second);
    // Inserting at the lower bound keeps the list sorted, which the binary search in
    // IsCollisionIgnored depends on.
    const auto at = std::lower_bound(_ignoredPairs.begin(), _ignoredPairs.end(), key);
    const bool present = at != _ignoredPairs.end() && *at == key;
    // Asking for the state that already holds changes nothing, so there are no duplicates and no
    // needless proxy refreshes.
    if (ignore == present) return;
    if (ignore)
        _ignoredPairs.insert(at, key);
    else
        _ignoredPairs.erase(at);
    // Existing pairs were filtered under the old rule and have to be made again. A solid collider
    // on a body has no proxy of its own, so the body's is refreshed.
    for (ColliderState* c : {&a, &b}) {
        if (!c->inWorld) continue;
        RefreshProxy(c->isTrigger || !c->body ? c->object.get() : c->body->body.get());
    }
}

// Rebuilds both masks from nothing, so that bits of a removed or changed collider do not linger.
// Callers pass either a body or a single collider.
void PhysicsScene::RefreshLayers(ObjectInfo& info, const BodyState* body, const ColliderState* single) {
    info.layerBits = 0;
    info.collidesWith = 0;
    auto add = [&info](const ColliderState& c) {
        info.layerBits |= 1u << c.layer;
        info.collidesWith |= Physics::LayerCollisionMask(c.layer);
    };
    if (single) add(*single);
    if (body)
        for (const ColliderState* c : body->children) add(*c);
}

// An object outside the world has no broadphase handle. It needs no refresh, because its pairs are
// filtered afresh when it is added.
void PhysicsScene::RefreshProxy(btCollisionObject* object) {
    if (object && object->getBroadphaseHandle()) _world->refreshBroadphaseProxy(object);
}

void PhysicsScene::RefreshMatrixIfChanged() {
    // Comparing one version number keeps the usual step, with an unchanged matrix, almost free.
    if (_matrixVersion == Physics::MatrixVersion()) return;
    _matrixVersion = Physics::MatrixVersion();
    // Only objects on layers whose row really changed need their pairs made again: a fresh proxy
    // costs a broadphase removal and insertion.
    std::uint32_t changed = 0;
    for (int layer = 0; layer < Physics::kLayerCount; ++layer) {
        const std::uint32_t row = Physics::LayerCollisionMask(layer);
        if (row != _appliedMatrix[layer]) changed |= 1u << layer;
        _appliedMatrix[layer] = row;
    }
    if (changed == 0) return;
    auto& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        ObjectInfo* info = InfoOf(objects[i]);
        // The old layer bits are the right ones to test: a matrix change does not move a collider
        // to another layer, it just changes what that layer meets.
        if (!info || (info->layerBits & changed) == 0) continue;
        if (info->kind == ObjectKind::Body)
            RefreshLayers(*info, info->body, nullptr);
        else
            RefreshLayers(*info, nullptr, info->collider);
        RefreshProxy(objects[i]);
    }
}

// Bullet puts a body's origin at its centre of mass, so children are shifted back by it. A
// collider at x 1 with the centre of mass at x 0.25 becomes a child at x 0.75.
static btTransform ChildTransform(const BodyState& body, const ColliderState& collider) {
    btTransform shift = btTransform::getIdentity();
    shift.setOrigin(-body.centerOfMass);
    return shift * collider.pose * collider.centerOffset;
}

// Converts the owner's pose into the one Bullet simulates; BodyPose is the inverse. The offset is
// rotated along with the object.
static btTransform CenterOfMassTransform(const BodyState& body, const btTransform& objectPose) {
    btTransform shift = btTransform::getIdentity();
    shift.setOrigin(body.centerOfMass);
    return objectPose * shift;
}

void PhysicsScene::UpdateBodyShape(BodyState& body) {
    // A lone collider at the centre of mass is simulated as itself: no compound to pay for.
    btCollisionShape* shape = &body.compound;
    if (body.children.size() == 1) {
        const btTransform child = ChildTransform(body, *body.children[0]);
        // The comparison is exact on purpose: a slightly shifted or turned collider must stay in
        // the compound, since used directly it would lose that offset.
        if (child.getOrigin().isZero() && child.getBasis() == btMatrix3x3::getIdentity())
            shape = body.children[0]->shape.get();
    }
    if (body.body->getCollisionShape() == shape) return;
    body.body->setCollisionShape(shape);
    // Pairs keep collision algorithms made for the old shape.
    if (body.inWorld) RefreshProxy(body.body.get());
}

void PhysicsScene::UpdateMassProps(BodyState& body) {
    btRigidBody& rb = *body.body;
    // Inertia comes from the shape in use, so UpdateBodyShape has to run first. A body without
    // colliders keeps its last value, as an empty compound has no shape to measure.
    if (!body.children.empty()) rb.getCollisionShape()->calculateLocalInertia(body.mass, body.inertia);
    // The flags are read before setMassProps and written after it, because Bullet marks a body
    // static when its mass is set to 0. The later write replaces that mark with the intended kind.
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setCollisionFlags(flags);
        // Forcing is needed both ways: the ordinary setter does not leave the never-sleep state,
        // so a body turned dynamic again could not fall asleep.
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setMassProps(body.mass, body.inertia);
        rb.setCollisionFlags(flags);
        rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
        // Bullet stores gravity as a force, acceleration times mass, so it goes stale when the
        // mass changes. Bodies that opted out of world gravity are left alone.
        if (!(rb.getFlags() & BT_DISABLE_WORLD_GRAVITY)) rb.setGravity(_world->getGravity());
    }
    // The world-space inertia depends on the new mass properties as well as on the current
    // rotation.
    rb.updateInertiaTensor();
}

// Brings a body back in line after its set of colliders changed, and adds it to or takes it out of
// the world to match. An empty body is not kept in the world.
void PhysicsScene::RefreshBodyShape(BodyState& body) {
    UpdateBodyShape(body);
    if (body.children.empty()) {
        if (body.inWorld) RemoveBodyFromWorld(body);
        return;
    }
    body.compound.recalculateLocalAabb();
    UpdateMassProps(body);
    // The old masks are kept for comparison, so that the costly proxy refresh happens only when
    // filtering could turn out differently.
    const std::uint32_t layers = body.info.layerBits;
    const std::uint32_t collides = body.info.collidesWith;
    RefreshLayers(body.info, &body, nullptr);
    if (!body.inWorld) {
        if (body.enabled) AddBodyToWorld(body);
    } else if (layers != body.info.layerBits || collides != body.info.collidesWith) {
        // Pairs are only filtered when made; a fresh proxy makes them again.
        RefreshProxy(body.body.get());
    } else {
        // The layers are the same but the bounds may not be, and Bullet does not update the box of
        // a sleeping body by itself.
        _world->updateSingleAabb(body.body.get());
    }
}

void PhysicsScene::AddBodyToWorld(BodyState& body) {
    _world->addRigidBody(body.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    body.inWorld = true;
    // EnableBody gets here without refreshing mass, so it is done once more. For a dynamic body
    // this also wakes it.
    UpdateMassProps(body);
}

void PhysicsScene::RemoveBodyFromWorld(BodyState& body) {
    // Reports the end of the body's collisions now and drops them from the previous list, so
    // DiffReports will not report them again. Trigger pairs of its colliders are not touched here;
    // they end at the next step when they are missing from the new list.
    ExitPairsOf(&body.info, nullptr);
    _world->removeRigidBody(body.body.get());
    body.inWorld = false;
}

void PhysicsScene::EnableBody(BodyState& body, const btTransform& pose) {
    body.enabled = true;
    body.pose = pose;
    const btTransform world = CenterOfMassTransform(body, pose);
    body.body->setWorldTransform(world);
    // Bullet derives the velocity of a kinematic body from the difference between these two
    // transforms. Setting both places the body without a burst of speed.
    body.body->setInterpolationWorldTransform(world);
    // Without colliders the body is merely marked as enabled, and RefreshBodyShape adds it when
    // the first one comes.
    if (!body.children.empty() && !body.inWorld) {
        RefreshLayers(body.info, &body, nullptr);
        AddBodyToWorld(body);
    }
}

void PhysicsScene::DisableBody(BodyState& body) {
    body.enabled = false;
    if (body.inWorld) RemoveBodyFromWorld(body);
}

void PhysicsScene::SetBodyPose(BodyState& body, const btTransform& pose) {
    body.pose = pose;
    const btTransform world = CenterOfMassTransform(body, pose);
    btRigidBody& rb = *body.body;
    rb.setWorldTransform(world);
    // The interpolation transform still holds the old place: a move of 0.1 within a step of 0.02
    // becomes a speed of 5, which pushes what the body meets.
    if (body.kinematic) return;  // the step turns the move into a velocity
    rb.setInterpolationWorldTransform(world);
    if (body.inWorld) {
        // A sleeping body would otherwise hang at its new place, and its broadphase box would
        // remain at the old one.
        rb.activate(true);
        _world->updateSingleAabb(&rb);
    }
}

// Undoes CenterOfMassTransform, turning Bullet's pose back into that of the owner.
btTransform PhysicsScene::BodyPose(const BodyState& body) const {
    btTransform shift = btTransform::getIdentity();
    shift.setOrigin(-body.centerOfMass);
    return body.body->getWorldTransform() * shift;
}

void PhysicsScene::SetKinematic(BodyState& body, bool kinematic) {
    if (body.kinematic == kinematic) return;
    body.kinematic = kinematic;
    if (!body.inWorld) {
        UpdateMassProps(body);
        return;
    }
    // Bullet wants bodies out of the world while their kind changes.
    _world->removeRigidBody(body.body.get());
    // Sets the flags before the body goes back, because addRigidBody reads them to sort it among
    // the static or moving ones. No exits are reported, so a contact that lasts through the change
    // continues as a stay.
    UpdateMassProps(body);
    _world->addRigidBody(body.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    UpdateMassProps(body);
}

void PhysicsScene::SetMass(BodyState& body, float mass) {
    // Stored for kinematic bodies too. They are simulated with mass 0 and get this value when they
    // become dynamic.
    body.mass = mass;
    UpdateMassProps(body);
}

void PhysicsScene::SetCenterOfMass(BodyState& body, const btVector3& localPoint) {
    // Must be read before centerOfMass changes, because BodyPose subtracts the old offset.
    const btTransform objectPose = BodyPose(body);
    body.centerOfMass = localPoint;
    // The bounds are not recomputed per child but once after the loop.
    for (int i = 0; i < static_cast<int>(body.children.size()); ++i)
        body.compound.updateChildTransform(i, ChildTransform(body, *body.children[i]), false);
    body.compound.recalculateLocalAabb();
    // A lone collider may have moved onto the centre of mass or off it, so the choice between
    // shape and compound is made again before inertia is measured.
    UpdateBodyShape(body);
    UpdateMassProps(body);
    // Keeps the object where it was: with the object at y 2, moving the centre of mass from 0 to y
    // -0.5 puts Bullet's origin at y 1.5 while the children shift up by 0.5.
    const btTransform world = CenterOfMassTransform(body, objectPose);
    body.body->setWorldTransform(world);
    body.body->setInterpolationWorldTransform(world);
}

// The pose is relative to the body for a solid collider on one, and in world space for triggers
// and static colliders, even for a trigger that belongs to a body.
void PhysicsScene::AddCollider(ColliderState& collider, BodyState* body, const btTransform& pose) {
    if (collider.inWorld) return;
    collider.pose = pose;
    collider.body = body;
    collider.inWorld = true;
    if (collider.isTrigger || !body) {
        // The object survives removal, so adding again reuses it; SetShape discards it when its
        // kind no longer fits.
        if (!collider.object) {
            collider.object = collider.isTrigger ? std::make_unique<btGhostObject>()
                                                 : std::make_unique<btCollisionObject>();
            collider.object->setCollisionShape(collider.shape.get());
            collider.object->setUserPointer(&collider.info);
        }
        collider.info.kind = collider.isTrigger ? ObjectKind::Trigger : ObjectKind::Static;
        collider.info.body = body;
        collider.info.collider = &collider;
        // Has to come before addCollisionObject, which makes pairs possible and so lets the filter
        // read these masks.
        RefreshLayers(collider.info, nullptr, &collider);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        collider.object->setCollisionFlags(flags);
        collider.object->setWorldTransform(pose * collider.centerOffset);
        _world->addCollisionObject(collider.object.get(), btBroadphaseProxy::AllFilter,
                                   btBroadphaseProxy::AllFilter);
        // Triggers stay awake so that sleeping bodies inside them still count.
        if (!collider.isTrigger) collider.object->forceActivationState(ISLAND_SLEEPING);
        if (collider.isTrigger && body) body->triggers.push_back(&collider);
        return;
    }
    // The index is taken before the append and matches the slot addChildShape is about to use. The
    // children list and the compound must keep the same order, since contacts name a child by this
    // index.
    collider.childIndex = static_cast<int>(body->children.size());
    body->children.push_back(&collider);
    body->compound.addChildShape(ChildTransform(*body, collider), collider.shape.get());
    RefreshBodyShape(*body);
}

void PhysicsScene::RemoveCollider(ColliderState& collider) {
    if (!collider.inWorld) return;
    // Trigger pairs belong to colliders, so they end here for every kind of collider. Collision
    // pairs belong to objects: those of a body go on if its other colliders still touch.
    ExitPairsOf(nullptr, &collider);
    BodyState* body = collider.body;
    if (collider.isTrigger || !body) {
        ExitPairsOf(&collider.info, nullptr);
        _world->removeCollisionObject(collider.object.get());
        if (body) std::erase(body->triggers, &collider);
    } else {
        // Bullet moves the last child into the freed slot; mirror it.
        const int index = collider.childIndex;
        body->compound.removeChildShapeByIndex(index);
        // Removing index 0 from A, B, C gives C, B, and C must learn its new index. If the removed
        // collider is the last one, it is copied onto itself and the -1 below has the final word.
        body->children[index] = body->children.back();
        body->children[index]->childIndex = index;
        body->children.pop_back();
        collider.childIndex = -1;
        RefreshBodyShape(*body);
    }
    collider.inWorld = false;
    collider.body = nullptr;
}

// Call before the collider is destroyed. Besides removing it, this clears the places that could
// still name it in a later step.
void PhysicsScene::ForgetCollider(ColliderState& collider) {
    RemoveCollider(collider);
    // These pairs belong to objects that may go on touching, so they stay and just lose the
    // pointer. A later exit report can therefore carry a null collider.
    for (CollisionEvent& pair : _previousCollisionPairs) {
        if (pair.colliderA == &collider) pair.colliderA = nullptr;
        if (pair.colliderB == &collider) pair.colliderB = nullptr;
    }
    // Erasing keeps the remaining pairs in order, so the binary search goes on working.
    std::erase_if(_ignoredPairs, [&](const auto& pair) {
        return pair.first == collider.info.serial || pair.second == collider.info.serial;
    });
}

void PhysicsScene::SetColliderPose(ColliderState& collider, const btTransform& pose) {
    if (collider.pose == pose) return;
    collider.pose = pose;
    if (!collider.inWorld) return;
    if (collider.isTrigger || !collider.body) {
        collider.object->setWorldTransform(pose * collider.centerOffset);
        _world->updateSingleAabb(collider.object.get());
        return;
    }
    BodyState& body = *collider.body;
    body.compound.updateChildTransform(collider.childIndex, ChildTransform(body, collider), true);
    // A lone collider that moves off the centre of mass needs the compound again, and one that
    // moves onto it can do without.
    UpdateBodyShape(body);
    if (body.inWorld) {
        // A sleeping body would not notice that its shape has moved.
        body.body->activate(true);
        _world->updateSingleAabb(body.body.get());
    }
}

void PhysicsScene::SetColliderLayer(ColliderState& collider, int layer) {
    if (collider.layer == layer) return;
    collider.layer = layer;
    if (!collider.inWorld) return;
    if (collider.isTrigger || !collider.body) {
        RefreshLayers(collider.info, nullptr, &collider);
        RefreshProxy(collider.object.get());
    } else {
        // The body's masks are unions, so they are rebuilt from all its children; clearing the old
        // bit alone could hide another child on the same layer.
        RefreshLayers(collider.body->info, collider.body, nullptr);
        RefreshProxy(collider.body->body.get());
    }
}

// Ends pairs outside the usual comparison, because the object or collider leaves the world now.
// Erasing each pair as it is reported prevents a second exit from DiffReports, and the rest of the
// list stays sorted.
void PhysicsScene::ExitPairsOf(const ObjectInfo* object, const ColliderState* collider) {
    if (object) {
        std::erase_if(_previousCollisionPairs, [&](const CollisionEvent& pair) {
            if (pair.a != object && pair.b != object) return false;
            PhysicsEvent event;
            event.collision = pair;
            event.collision.phase = ContactPhase::Exit;
            event.collision.contactCount = 0;
            event.collision.impulseOnA = btVector3(0, 0, 0);
            _events.push_back(event);
            return true;
        });
    }
    if (collider) {
        std::erase_if(_previousTriggerPairs, [&](const TriggerPairKey& pair) {
            if (pair.a != collider && pair.b != collider) return false;
            PhysicsEvent event;
            event.isTrigger = true;
            event.trigger = {ContactPhase::Exit, pair.a, pair.b};
            _events.push_back(event);
            return true;
        });
    }
}

// The order matters: filters are brought up to date before pairs are made, the pools grow once the
// solver is idle, and the comparison needs the lists gathered during the tick.
void PhysicsScene::Step(float dt) {
    RefreshMatrixIfChanged();
    // With zero substeps Bullet simulates one tick of exactly dt instead of dividing the time into
    // fixed steps.
    _world->stepSimulation(dt, 0, dt);
    static_cast<Solver&>(*_solver).GrowPools();
    DiffReports();
}

void PhysicsScene::TickCallback(btDynamicsWorld* world, btScalar) {
    static_cast<PhysicsScene*>(world->getWorldUserInfo())->CollectContacts();
}

// Runs at the end of the tick, after the solver, so the applied impulses are known. It sorts
// contacts by object pair, folds each run into one collision pair, and sorts the trigger pairs and
// removes repeats.
void PhysicsScene::CollectContacts() {
    _contacts.clear();
    _collisionPairs.clear();
    _triggerPairs.clear();
    const int manifolds = _dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        ObjectInfo* a = InfoOf(manifold->getBody0());
        ObjectInfo* b = InfoOf(manifold->getBody1());
        if (!a || !b) continue;
        const bool trigger = a->kind == ObjectKind::Trigger || b->kind == ObjectKind::Trigger;
        // Bullet's order of the two bodies can differ between manifolds and steps. Putting the
        // lower serial first makes a pair look the same each time, which grouping and DiffReports
        // need.
        const bool swap = b->serial < a->serial;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kContactOffset) continue;
            ColliderState* ca = ColliderOf(*a, point.m_index0);
            ColliderState* cb = ColliderOf(*b, point.m_index1);
            if (!ca || !cb) continue;
            if (trigger) {
                // Trigger pairs are ordered by the serials of the colliders and not by those of
                // the objects, since they are compared by collider.
                if (cb->info.serial < ca->info.serial) std::swap(ca, cb);
                _triggerPairs.push_back({ca, cb});
                break;  // one collider pair per manifold
            }
            RawContact contact;
            contact.a = swap ? b : a;
            contact.b = swap ? a : b;
            contact.colliderA = swap ? cb : ca;
            contact.colliderB = swap ? ca : cb;
            // The two surface points differ by the gap or the penetration, so their middle is
            // used.
            contact.point = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            // Bullet's normal points from the second body to the first. When the two change places
            // it is reversed, so it still points towards the one reported as a.
            contact.normalOnA = swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            contact.separation = point.getDistance();
            contact.impulse = point.getAppliedImpulse();
            // std::sort may reorder equal elements. The running number breaks ties, so contacts of
            // one pair keep the order in which they were found.
            contact.order = static_cast<std::uint32_t>(_contacts.size());
            _contacts.push_back(contact);
        }
    }
    std::sort(_contacts.begin(), _contacts.end(), [](const RawContact& x, const RawContact& y) {
        if (x.a->serial != y.a->serial) return x.a->serial < y.a->serial;
        if (x.b->serial != y.b->serial) return x.b->serial < y.b->serial;
        return x.order < y.order;
    });
    // After the sort the contacts of a pair are adjacent, even if they came from several
    // manifolds. The inner loop moves i on, and the pair records the range as first index and
    // count.
    for (std::uint32_t i = 0; i < _contacts.size();) {
        CollisionEvent pair;
        pair.phase = ContactPhase::Stay;
        pair.a = _contacts[i].a;
        pair.b = _contacts[i].b;
        pair.firstContact = i;
        pair.colliderA = _contacts[i].colliderA;
        pair.colliderB = _contacts[i].colliderB;
        while (i < _contacts.size() && _contacts[i].a == pair.a && _contacts[i].b == pair.b) {
            // Two contacts with impulses 3 and 2 along the same upward normal add up to 5 upwards
            // on a.
            pair.impulseOnA += _contacts[i].normalOnA * _contacts[i].impulse;
            ++i;
        }
        pair.contactCount = i - pair.firstContact;
        _collisionPairs.push_back(pair);
    }
    auto triggerLess = [](const TriggerPairKey& x, const TriggerPairKey& y) {
        if (x.a->info.serial != y.a->info.serial) return x.a->info.serial < y.a->info.serial;
        return x.b->info.serial < y.b->info.serial;
    };
    std::sort(_triggerPairs.begin(), _triggerPairs.end(), triggerLess);
    // The same two colliders can appear in more than one manifold. Sorting has made the repeats
    // adjacent, as std::unique requires.
    _triggerPairs.erase(std::unique(_triggerPairs.begin(), _triggerPairs.end(),
                                    [](const TriggerPairKey& x, const TriggerPairKey& y) {
                                        return x.a == y.a && x.b == y.b;
                                    }),
                        _triggerPairs.end());
}

void PhysicsScene::DiffReports() {
    // Both lists are sorted by serials: one merge walk finds enters, stays and exits.
    std::size_t i = 0, j = 0;
    while (i < _previousCollisionPairs.size() || j < _collisionPairs.size()) {
        PhysicsEvent event;
        // The size checks come first so that PairLess does not read past the end. With previous
        // pairs 1-2 and 1-5 and current pairs 1-5 and 3-4, the walk gives exit 1-2, stay 1-5 and
        // enter 3-4.
        if (j == _collisionPairs.size() || (i < _previousCollisionPairs.size() &&
                                            PairLess(_previousCollisionPairs[i], _collisionPairs[j]))) {
            event.collision = _previousCollisionPairs[i++];
            event.collision.phase = ContactPhase::Exit;
            // The contact range pointed into the list of the step before, which has been
            // overwritten, so the count is cleared.
            event.collision.contactCount = 0;
            event.collision.impulseOnA = btVector3(0, 0, 0);
        } else if (i == _previousCollisionPairs.size() ||
                   PairLess(_collisionPairs[j], _previousCollisionPairs[i])) {
            event.collision = _collisionPairs[j++];
            event.collision.phase = ContactPhase::Enter;
        } else {
            event.collision = _collisionPairs[j++];
            // The data comes from the current list; the previous entry merely shows that the pair
            // was already there.
            event.collision.phase = ContactPhase::Stay;
            ++i;
        }
        _events.push_back(event);
    }
    auto triggerLess = [](const TriggerPairKey& x, const TriggerPairKey& y) {
        if (x.a->info.serial != y.a->info.serial) return x.a->info.serial < y.a->info.serial;
        return x.b->info.serial < y.b->info.serial;
    };
    i = j = 0;
    while (i < _previousTriggerPairs.size() || j < _triggerPairs.size()) {
        PhysicsEvent event;
        event.isTrigger = true;
        if (j == _triggerPairs.size() ||
            (i < _previousTriggerPairs.size() && triggerLess(_previousTriggerPairs[i], _triggerPairs[j]))) {
            event.trigger = {ContactPhase::Exit, _previousTriggerPairs[i].a, _previousTriggerPairs[i].b};
            ++i;
        } else if (i == _previousTriggerPairs.size() ||
                   triggerLess(_triggerPairs[j], _previousTriggerPairs[i])) {
            event.trigger = {ContactPhase::Enter, _triggerPairs[j].a, _triggerPairs[j].b};
            ++j;
        } else {
            event.trigger = {ContactPhase::Stay, _triggerPairs[j].a, _triggerPairs[j].b};
            ++i;
            ++j;
        }
        _events.push_back(event);
    }
    // Makes this step's pairs the reference for the next. The old vectors come back as working
    // lists, which CollectContacts clears while their memory is kept.
    std::swap(_previousCollisionPairs, _collisionPairs);
    std::swap(_previousTriggerPairs, _triggerPairs);
}

namespace {

// Zero-length casts and zero directions report nothing; infinite ones are clamped.
bool CastLength(const btVector3& direction, float maxDistance, btVector3& unit, float& length) {
    const float directionLength = direction.length();
    // Written as negated comparisons so that NaN is refused as well, since any comparison with it
    // is false.
    if (!(directionLength > kMinDirectionLength) || !(maxDistance > 0)) return false;
    unit = direction / directionLength;
    // An infinite distance becomes 10000, so the end point and the fractions stay finite.
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace

bool PhysicsScene::Raycast(const btVector3& origin, const btVector3& direction, float maxDistance,
                           std::uint32_t mask, bool hitTriggers, RaycastHit& hit,
                           const BodyState* ignored) const {
    btVector3 unit;
    float length = 0;
    if (!CastLength(direction, maxDistance, unit, length)) return false;
    // The caller's hit serves as a buffer of one and is written only when something is struck.
    HitCollector collector(length, mask, hitTriggers, std::span(&hit, 1), true, ignored);
    RayCallback callback(origin, unit, collector);
    _world->rayTest(origin, origin + unit * length, callback);
    return collector.Count() > 0;
}

int PhysicsScene::RaycastAll(const btVector3& origin, const btVector3& direction, float maxDistance,
                             std::uint32_t mask, bool hitTriggers, std::span<RaycastHit> hits) const {
    btVector3 unit;
    float length = 0;
    if (hits.empty() || !CastLength(direction, maxDistance, unit, length)) return 0;
    HitCollector collector(length, mask, hitTriggers, hits, false);
    // In this mode the callback keeps its cut-off at the start value, so Bullet goes on past near
    // hits and InsertHit sorts them and drops the farthest when the span is full.
    RayCallback callback(origin, unit, collector);
    _world->rayTest(origin, origin + unit * length, callback);
    return collector.Count();
}

int PhysicsScene::ShapeCast(const btConvexShape& shape, const btTransform& start, const btVector3& direction,
                            float maxDistance, std::uint32_t mask, bool hitTriggers,
                            std::span<RaycastHit> hits, bool nearestOnly) const {
    btVector3 unit;
    float length = 0;
    if (hits.empty() || !CastLength(direction, maxDistance, unit, length)) return 0;
    // A nearest search sees just the first element, so the result is 0 or 1 however large the span
    // is.
    HitCollector collector(length, mask, hitTriggers, nearestOnly ? hits.first(1) : hits, nearestOnly);
    SweepCallback callback(collector);
    // The end keeps the rotation of the start, so the shape slides along the direction without
    // turning.
    btTransform end = start;
    end.setOrigin(start.getOrigin() + unit * length);
    _world->convexSweepTest(&shape, start, end, callback);
    return collector.Count();
}

int PhysicsScene::Overlap(btCollisionObject& query, std::uint32_t mask, bool hitTriggers,
                          std::span<Collider*> results) {
    if (results.empty()) return 0;
    OverlapCallback callback(query, mask, hitTriggers, results);
    // Tests the query against the world without adding it, so its shape and transform must be set
    // beforehand.
    _world->contactTest(&query, callback);
    return callback.Count();
}

}  // namespace engine::detail
