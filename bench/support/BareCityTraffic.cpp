/*
 * Simulates cars on a city's traffic rings with nothing but Bullet: box buildings, a ground box
 * and raycast vehicles. SpreadOverRings hands out starting lanes, and the constructor turns each
 * into a chassis with four wheels. On every Frame, Drive steers each vehicle towards its lane's
 * waypoint before the world advances in fixed steps. Vehicles, chassis and lanes share one index,
 * so the three vectors must stay in the same order.
 */
#include "support/BareCityTraffic.h"

#include "Plugins/App/City/Generation/CityModel.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {
constexpr float kPhysicsStep = 0.02f;
constexpr float kChassisMass = 1300.0f;
constexpr float kWheelRadius = 0.34f;
// Dividing by the radius turns a wheel torque into a force at the rim, about 2059.
constexpr float kEngineForce = 700.0f / kWheelRadius;
constexpr float kMaxSteerDegrees = 30.0f;
}  // namespace

// Moves on by at most one waypoint per call and wraps at the end of the ring. Height is ignored,
// and the result is not normalised.
glm::vec3 RingLane::Ahead(glm::vec3 at, float reach) {
    glm::vec3 to = Point() - at;
    to.y = 0.0f;
    if (glm::length(to) < reach) {
        next = (next + 1) % ring->size();
        to = Point() - at;
        to.y = 0.0f;
    }
    return to;
}

// The lanes point into the city's own rings, so the city must outlive them and its districts must
// not move.
std::vector<RingLane> SpreadOverRings(const game::CityModel& city, int cars) {
    std::vector<const std::vector<glm::vec3>*> rings;
    for (const game::CityDistrict& district : city.Districts)
        if (district.TrafficRing.size() >= 3) rings.push_back(&district.TrafficRing);
    if (rings.empty()) throw std::runtime_error("the city has no traffic rings");
    // Rounded up: 15 cars on 4 rings give 4 places per ring. Car 5 then takes ring 1, place 1,
    // which on a ring of 12 points is point 3.
    const std::size_t perRing = (static_cast<std::size_t>(cars) + rings.size() - 1) / rings.size();
    std::vector<RingLane> lanes;
    for (std::size_t i = 0; i < static_cast<std::size_t>(cars); ++i) {
        const std::vector<glm::vec3>& ring = *rings[i % rings.size()];
        lanes.push_back({&ring, ring.size() * (i / rings.size()) / perRing});
    }
    return lanes;
}

BareCityTraffic::BareCityTraffic(const game::CityModel& city, std::vector<RingLane> lanes,
                                 const Driving& driving)
    : _driving(driving),
      _dispatcher(&_configuration),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration),
      _groundShape(btVector3(2000, 0.5f, 2000)),
      _chassisShape(btVector3(0.9f, 0.5f, 2.2f)),
      _raycaster(&_world),
      _lanes(std::move(lanes)) {
    _world.setGravity(btVector3(0, -9.81f, 0));
    // Nothing static moves: its bounds need no refresh each step.
    _world.setForceUpdateAllAabbs(false);
    // The box is 0.5 high either side of its centre, so its top lies at height 0.
    AddStatic(_groundShape, btVector3(0, -0.5f, 0));
    for (const game::CityBuilding& building : city.Buildings) {
        const game::CityRect& r = building.Footprint;
        // Bullet takes half extents. Each shape has its own heap allocation, so its address holds
        // while the vector grows.
        auto& shape = *_buildingShapes.emplace_back(std::make_unique<btBoxShape>(
            btVector3(r.Width() * 0.5f, building.Height * 0.5f, r.Depth() * 0.5f)));
        const glm::vec3 centre = r.Center();
        AddStatic(shape, btVector3(centre.x, building.Height * 0.5f, centre.z));
    }
    _tuning.m_suspensionStiffness = 20.0f;
    _tuning.m_suspensionCompression = 2.3f;
    _tuning.m_suspensionDamping = 4.4f;
    _tuning.m_frictionSlip = 1.2f;
    // Must come before the lanes move on: AddVehicle places the car at the current waypoint and
    // faces it to the following one.
    for (const RingLane& lane : _lanes) AddVehicle(lane);
    // Each vehicle drives on from where it stands.
    for (RingLane& lane : _lanes) lane.next = (lane.next + 1) % lane.ring->size();
}

// The vehicles and bodies are declared after the world and so are destroyed before it; they are
// taken out here so it is not left with dangling pointers. Going backwards keeps the remaining
// indices valid as objects leave the array.
BareCityTraffic::~BareCityTraffic() {
    for (auto& vehicle : _vehicles) _world.removeAction(vehicle.get());
    for (int i = _world.getNumCollisionObjects() - 1; i >= 0; --i)
        _world.removeCollisionObject(_world.getCollisionObjectArray()[i]);
}

void BareCityTraffic::AddStatic(btCollisionShape& shape, const btVector3& at) {
    auto& object = *_statics.emplace_back(std::make_unique<btRigidBody>(0.0f, nullptr, &shape));
    // Set before the body joins the world, which works out its bounds on adding; with the forced
    // refresh off, a later move would leave them stale.
    object.getWorldTransform().setOrigin(at);
    _world.addRigidBody(&object);
}

// The body is owned here, but the shape is only pointed to and must outlive it.
btRigidBody& BareCityTraffic::AddBody(btCollisionShape& shape, float mass, const btVector3& at) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    auto& body = *_bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
    body.getWorldTransform().setOrigin(at);
    body.setSleepingThresholds(0.1f, 0.1f);
    _world.addRigidBody(&body);
    return body;
}

void BareCityTraffic::AddVehicle(const RingLane& lane) {
    const glm::vec3 at = lane.Point();
    const glm::vec3 along = lane.Point(1) - at;
    const glm::quat heading = engine::LookRotation({along.x, 0.0f, along.z});
    btRigidBody& body = AddBody(_chassisShape, kChassisMass, btVector3(at.x, at.y + 0.8f, at.z));
    body.getWorldTransform().setRotation(btQuaternion(heading.x, heading.y, heading.z, heading.w));
    // Drive forces do not wake a sleeping body, so a car that had stopped could stay stopped.
    body.setActivationState(DISABLE_DEACTIVATION);
    auto& vehicle = *_vehicles.emplace_back(std::make_unique<btRaycastVehicle>(_tuning, &body, &_raycaster));
    // Right is x, up is y and forward is z, matching the basis column Drive reads as the heading.
    vehicle.setCoordinateSystem(0, 1, 2);
    // The front pair is added first, which makes it wheels 0 and 1, the ones Drive steers and
    // powers.
    for (const float z : {1.35f, -1.35f})
        for (const float x : {-0.76f, 0.76f})
            vehicle.addWheel(btVector3(x, -0.55f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f,
                             kWheelRadius, _tuning, z > 0);
    _world.addAction(&vehicle);
    _chassis.push_back(&body);
}

void BareCityTraffic::Frame(float seconds) {
    for (std::size_t i = 0; i < _vehicles.size(); ++i) Drive(i);
    // Time short of a step is kept for later: with frames of 1/60 s the first takes no step, the
    // second takes one and leaves about 0.013 s. Zero substeps makes Bullet advance by exactly the
    // time given.
    for (_accumulated += seconds; _accumulated >= kPhysicsStep; _accumulated -= kPhysicsStep)
        _world.stepSimulation(kPhysicsStep, 0, kPhysicsStep);
    for (auto& vehicle : _vehicles)
        for (int w = 0; w < vehicle->getNumWheels(); ++w) vehicle->updateWheelTransform(w, true);
}

void BareCityTraffic::Drive(std::size_t i) {
    const btTransform& pose = _chassis[i]->getWorldTransform();
    const glm::vec3 at(pose.getOrigin().x(), pose.getOrigin().y(), pose.getOrigin().z());
    const btVector3 f = pose.getBasis().getColumn(2);
    const glm::vec3 ahead = _lanes[i].Ahead(at, _driving.waypointReach);
    const float angle = engine::SignedAngle(glm::vec3(f.x(), 0.0f, f.z()), ahead, engine::kUp);
    const float speed = _chassis[i]->getLinearVelocity().length();
    btRaycastVehicle& vehicle = *_vehicles[i];
    for (int w = 0; w < 2; ++w) {
        // The angle is limited to the steering lock, so a waypoint 50 degrees off still gives 30.
        // The sign is flipped for Bullet's steering.
        vehicle.setSteeringValue(-glm::radians(std::clamp(angle, -kMaxSteerDegrees, kMaxSteerDegrees)), w);
        // All or nothing: at or above the lane speed the car coasts, with no braking.
        vehicle.applyEngineForce(speed < _driving.laneSpeed ? _driving.throttle * kEngineForce : 0.0f, w);
    }
}

}  // namespace bench
