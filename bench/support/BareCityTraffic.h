#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace game {
struct CityModel;
}

namespace bench {

// Where a car on a district's traffic ring drives next.
struct RingLane {
    const std::vector<glm::vec3>* ring = nullptr;
    std::size_t next = 0;

    glm::vec3 Point(std::size_t offset = 0) const { return (*ring)[(next + offset) % ring->size()]; }
    // The flat direction to drive along, after moving on past a waypoint within reach.
    glm::vec3 Ahead(glm::vec3 at, float reach);
};

// `cars` lanes spread evenly over the city's traffic rings, ring by ring in turn; throws when the
// city has no ring.
std::vector<RingLane> SpreadOverRings(const game::CityModel& city, int cars);

// The floor under a game frame: bare Bullet with a ground box and the city's buildings as boxes,
// raycast vehicles with box chassis steered round their rings at a town speed, stepping at the
// game's physics rate. Other bodies (walkers) may join its world.
class BareCityTraffic {
public:
    struct Driving {
        float laneSpeed = 8.0f;
        float throttle = 0.6f;  // share of the engine force held below the lane speed
        float waypointReach = 6.0f;
    };

    BareCityTraffic(const game::CityModel& city, std::vector<RingLane> lanes, const Driving& driving);
    BareCityTraffic(const BareCityTraffic&) = delete;
    BareCityTraffic& operator=(const BareCityTraffic&) = delete;
    ~BareCityTraffic();

    btRigidBody& AddBody(btCollisionShape& shape, float mass, const btVector3& at);
    // Steers the vehicles, then steps the world through `seconds` of fixed steps.
    void Frame(float seconds);

private:
    void AddStatic(btCollisionShape& shape, const btVector3& at);
    void AddVehicle(const RingLane& lane);
    void Drive(std::size_t vehicle);

    Driving _driving;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    btBoxShape _groundShape;
    btBoxShape _chassisShape;
    btDefaultVehicleRaycaster _raycaster;
    btRaycastVehicle::btVehicleTuning _tuning;
    std::vector<std::unique_ptr<btBoxShape>> _buildingShapes;
    std::vector<std::unique_ptr<btRigidBody>> _statics;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<btRigidBody*> _chassis;
    std::vector<std::unique_ptr<btRaycastVehicle>> _vehicles;
    std::vector<RingLane> _lanes;
    float _accumulated = 0.0f;
};

}  // namespace bench
