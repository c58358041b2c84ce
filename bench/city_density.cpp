// The whole game frame of the running city with a crowd in it: people walking through the
// navigation system between points of the walking areas, cars driven round their districts'
// traffic rings by a lane follower (a stand-in for traffic), police on foot. Beside it, in the
// same run and interleaved with it block by block, the bare floor: the same bodies, vehicles and
// agents on bare Bullet and Detour. Prints the median and p99 frame time, allocations per frame,
// the cost per agent and the ratio of the medians, at the phone density (1x) and at ten times it.
//
//   city_density                         1x and 10x, headless
//   city_density --people N --cars M --police K [--frames F]
//   city_density --windowed [--quality Q]  (under Xvfb: xvfb-run -a -s "-screen 0 1280x720x24")

#include "support/BulletAllocations.h"
#include "support/CountingAllocator.h"
#include "support/Repetitions.h"

#include "Plugins/App/AI/Movement/AgentWalk.h"
#include "Plugins/App/AI/Movement/DestinationProvider.h"
#include "Plugins/App/AI/Movement/NavMeshSettings.h"
#include "Plugins/App/Animations/Templates/AnimatedPerson.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityModel.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"
#include "Plugins/App/City/WalkingArea.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Util/Paths.h"
#include "Engine/Util/RandomGenerator.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The bare floor's physics step is longer than a frame, so 60 frames hold 50 steps and about one
// frame in six passes without any.
constexpr float kStep = 0.02f;
constexpr int kWarmUpFrames = 120;
constexpr int kBlockFrames = 50;  // ours and the floor take turns in blocks of this many frames
// Both sides hold this speed and use the same reach below, so the game's cars and the bare
// vehicles drive by one rule.
constexpr float kLaneSpeed = 8.0f;
constexpr float kWaypointReach = 6.0f;
// The search budget of the content at phone density; it grows with the crowd.
constexpr int kIterationsAtDensityOne = 100;

// The defaults are the 1x density with 67 agents. The scale follows the people alone: 500 people
// make 10x whatever the number of cars, and changing only the cars leaves it at 1x.
struct Density {
    int people = 50;
    int cars = 15;
    int police = 2;
    int Agents() const { return people + cars + police; }
    double Scale() const { return people / 50.0; }
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Points to walk to: any walkable point of any walking area of the city.
class WalkingAreaPoints : public engine::Component, public game::IConditionalDestinationProvider {
public:
    // Keeps references to the list and the generator of the city that made it. The walkers thus
    // draw from one shared sequence, and what each gets depends on the order in which they ask.
    WalkingAreaPoints(const std::vector<game::WalkingArea*>& areas, engine::RandomGenerator& random)
        : _areas(areas), _random(random) {}

    // The area is drawn first and then a point in it, so a small area is picked as often as a
    // large one. An empty area gives false and leaves the destination as it was.
    bool TryGetDestination(glm::vec3& destination) override {
        const game::WalkingArea& area =
            *_areas[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_areas.size())))];
        if (area.PointsCount() == 0) return false;
        destination = area.GetRandomPoint();
        return true;
    }

private:
    const std::vector<game::WalkingArea*>& _areas;
    engine::RandomGenerator& _random;
};

// Next waypoint of a ring, as both the game's cars and the bare vehicles follow it.
struct RingLane {
    // Borrowed from a district of the city model, so the model must outlive the lane and its rings
    // must not be changed meanwhile.
    const std::vector<glm::vec3>* ring = nullptr;
    std::size_t next = 0;

    // The flat direction to drive along, after moving on past a reached waypoint.
    glm::vec3 Ahead(glm::vec3 at) {
        // Height is dropped, so a waypoint counts as reached even when the car's origin sits above
        // or below it. The result is not normalised; callers use its direction only.
        glm::vec3 to = (*ring)[next] - at;
        to.y = 0.0f;
        if (glm::length(to) < kWaypointReach) {
            // Moves on by one waypoint at most per call and wraps at the end: in a ring of 12,
            // number 11 is followed by 0.
            next = (next + 1) % ring->size();
            to = (*ring)[next] - at;
            to.y = 0.0f;
        }
        return to;
    }
};

// The stand-in for traffic: steers for the next waypoint and holds a town speed.
class LaneFollower : public engine::Behaviour {
public:
    // The lane is copied, so each car counts its own waypoints along the shared ring.
    explicit LaneFollower(RingLane lane) : _lane(lane) {}

protected:
    // The car must already be on the object when this wakes; AddCar sees to that by adding the
    // follower to a finished car.
    void Awake() override { _car = GetGameObject().GetComponent<game::Car>(); }
    void Update() override {
        const glm::vec3 ahead = _lane.Ahead(_car->GetTransform().Position());
        const float angle = engine::SignedAngle(Flat(_car->GetTransform().Forward()), ahead, engine::kUp);
        // Scales the angle to the steering range: with a largest angle of 30 degrees, 15 degrees
        // off gives 0.5 and 60 degrees off is held at 1.
        _car->Steer = std::clamp(angle / _car->GetSettings().maxSteerAngle, -1.0f, 1.0f);
        const float speed = _car->Speed();
        // Below 8 the car gets throttle, from 8 to 10 it rolls, and above 10 it brakes. The gap
        // keeps it from switching between throttle and brake around the wanted speed.
        _car->Throttle = speed < kLaneSpeed ? 0.6f : 0.0f;
        _car->Brake = speed > kLaneSpeed + 2.0f;
    }

private:
    static glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

    RingLane _lane;
    game::Car* _car = nullptr;
};

// Hands the cars out to the rings in turn and spaces those of one ring evenly by waypoint count,
// not by distance. Rings with fewer than three points are passed over, as they enclose nothing to
// drive round.
std::vector<RingLane> SpreadOverRings(const game::CityModel& city, int cars) {
    std::vector<const std::vector<glm::vec3>*> rings;
    for (const game::CityDistrict& district : city.Districts)
        if (district.TrafficRing.size() >= 3) rings.push_back(&district.TrafficRing);
    if (rings.empty()) throw std::runtime_error("the city has no traffic rings");
    std::vector<RingLane> lanes;
    // Rounded up, so a slot is always below it and the waypoint index stays inside the ring. With
    // 15 cars on 4 rings it is 4; car 9 goes to ring 1, slot 2, and in a ring of 12 points starts
    // at waypoint 12 * 2 / 4 = 6.
    const int perRing = (cars + static_cast<int>(rings.size()) - 1) / static_cast<int>(rings.size());
    for (int i = 0; i < cars; ++i) {
        const auto& ring = *rings[static_cast<std::size_t>(i) % rings.size()];
        const int slot = i / static_cast<int>(rings.size());
        lanes.push_back(
            {&ring, (ring.size() * static_cast<std::size_t>(slot)) / static_cast<std::size_t>(perRing)});
    }
    return lanes;
}

struct Crowd {
    std::vector<glm::vec3> walkers;  // where people and police start
    std::vector<RingLane> lanes;     // one per car
};

// The game as a player runs it, with the crowd added to the scene.
class OurCity {
public:
    // The order matters: the scene must be loaded before its walking areas can be found, and the
    // areas must be known before walkers are placed, since their starts are drawn from them. The
    // agent limit leaves 8 to spare, 60 for the 52 walkers at 1x.
    OurCity(const Density& density, bool windowed, std::uint64_t seed)
        : _runtime(game::GameRuntimeOptions{
              .headless = !windowed, .seed = seed, .agentsPerType = density.people + density.police + 8}),
          _random(seed) {
        // The same model the scene was generated from: the generator is deterministic.
        _city = game::GenerateCity(game::LoadCityParameters(_runtime.ContentDir() / "city.json"));
        _runtime.RegisterGameScene();
        _runtime.SelectMode("creative");
        _runtime.LoadSceneNow(game::GameRuntime::kGameScene);
        engine::World& world = _runtime.World();
        world.FindObjectsOfType(_areas);
        // Empty areas go now because RandomWalkingPoint and the bare floor's SendSomewhere ask for
        // a point without checking the count.
        std::erase_if(_areas, [](const game::WalkingArea* area) { return area->PointsCount() == 0; });
        if (_areas.empty()) throw std::runtime_error("the city has no walking areas");
        // The budget is 100 at 1x and 1000 at 10x. A crowd below 50 people still gets 100, because
        // the factor is held at 1 or more.
        world.CreateGameObject("Search Budget")
            .AddComponent<game::NavMeshSettings>(
                static_cast<int>(kIterationsAtDensityOne * std::max(1.0, density.Scale())));
        game::GameContent& content = _runtime.LoadContent();
        for (int i = 0; i < density.people; ++i)
            AddWalker(content, game::HumanoidRole::Pedestrian, "office_man");
        for (int i = 0; i < density.police; ++i)
            AddWalker(content, game::HumanoidRole::Police, "police_officer");
        for (const RingLane& lane : SpreadOverRings(_city, density.cars)) AddCar(content, lane);
    }

    game::GameRuntime& Runtime() { return _runtime; }
    const game::CityModel& City() const { return _city; }
    const std::vector<game::WalkingArea*>& Areas() const { return _areas; }
    void Frame() { _runtime.RunFrame(kFrame); }
    const std::vector<glm::vec3>& WalkerStarts() const { return _walkerStarts; }
    const std::vector<RingLane>& Lanes() const { return _lanes; }
    // A snapshot of the agents whose velocity is not zero at this moment. Printed with the times,
    // it shows whether they were taken of a crowd in motion or of one standing still.
    int Walking() const {
        int walking = 0;
        for (const engine::NavMeshAgent* agent : _agents) walking += agent->Velocity() != glm::vec3(0.0f);
        return walking;
    }

private:
    // Builds one person with fists and a walking agent at a random walkable point. The same point
    // is kept in _walkerStarts, so the bare floor can put its capsule where this walker began. A
    // look that the content lacks ends the run with an error.
    void AddWalker(game::GameContent& content, game::HumanoidRole role, const char* look) {
        engine::World& world = _runtime.World();
        const game::AppearanceConfig* appearance = content.appearances.Find(look);
        if (appearance == nullptr) throw std::runtime_error(std::string("no appearance ") + look);
        const game::AppearanceConfig* looks[] = {appearance};
        const game::WeaponConfig& fists = game::WeaponContent::Get(content.registry, "fists");
        const game::WeaponLoadoutSettings loadout{.kinds = {.fists = &fists},
                                                  .defaultProjectiles = {{&fists, 0}}};
        // Placed before it wakes: the agent joins the mesh where its object stands.
        const glm::vec3 at = RandomWalkingPoint();
        world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& built =
                game::BuildAnimatedPerson(w, role, looks, loadout, content.bus, content.destroyedBus);
            built.GetTransform().SetPosition(at);
            engine::GameObject& destinations = w.CreateGameObject("Destinations", &built.GetTransform());
            destinations.AddComponent<WalkingAreaPoints>(_areas, _random);
            destinations.AddComponent<game::DestinationProvider>();
            _agents.push_back(&built.AddComponent<engine::NavMeshAgent>());
            built.AddComponent<game::AgentWalk>();
            return built;
        });
        _walkerStarts.push_back(at);
    }

    // The car stands on its lane's waypoint and faces the one after it. _lanes keeps the lane as
    // it was before that move, so the bare floor starts its vehicle at the same waypoint.
    void AddCar(game::GameContent& content, const RingLane& lane) {
        // The number of cars added so far picks the kind, so the kinds take turns: with three of
        // them the fourth car is of the first kind again.
        const game::CarSettings& kind = content.cars[_lanes.size() % content.cars.size()];
        engine::GameObject& car = _runtime.World().Instantiate(kind.name);
        const glm::vec3 at = (*lane.ring)[lane.next];
        const glm::vec3 to = (*lane.ring)[(lane.next + 1) % lane.ring->size()] - at;
        // The height difference is left out of the direction, so the car starts level.
        car.GetTransform().SetPositionAndRotation(at, engine::LookRotation({to.x, 0.0f, to.z}));
        RingLane next = lane;
        // The car already stands on its own waypoint, so it aims for the following one from the
        // first frame.
        next.next = (lane.next + 1) % lane.ring->size();
        car.AddComponent<LaneFollower>(next);
        _lanes.push_back(lane);
    }

    glm::vec3 RandomWalkingPoint() {
        const game::WalkingArea& area =
            *_areas[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_areas.size())))];
        return area.GetRandomPoint();
    }

    game::GameRuntime _runtime;
    game::CityModel _city;
    engine::RandomGenerator _random;
    std::vector<game::WalkingArea*> _areas;
    std::vector<engine::NavMeshAgent*> _agents;
    std::vector<glm::vec3> _walkerStarts;
    std::vector<RingLane> _lanes;
};

// The same bodies, vehicles and agents on the bare libraries: capsules moved by a Detour crowd
// walking between the same kind of points, raycast vehicles following the same lanes, the
// city's buildings as boxes on a ground box.
class BareFloor {
public:
    // Copies the lanes, because driving moves them on, but keeps references to the areas and uses
    // the given navigation mesh. The rings behind the lanes also stay in the city model. The city
    // that lends all this must therefore outlive the floor.
    BareFloor(const game::CityModel& city, const engine::NavMesh& humanoid,
              const std::vector<glm::vec3>& walkers, const std::vector<RingLane>& lanes,
              const std::vector<game::WalkingArea*>& areas)
        : _dispatcher(&_configuration),
          _world(&_dispatcher, &_broadphase, &_solver, &_configuration),
          _groundShape(btVector3(2000, 0.5f, 2000)),
          _capsule(0.3f, 1.2f),
          _chassisShape(btVector3(0.9f, 0.5f, 2.2f)),
          _raycaster(&_world),
          _lanes(lanes),
          _areas(areas),
          _random(3) {
        _world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet then refreshes the bounds of active bodies only, so the many buildings that do
        // not move cost nothing here in a step.
        _world.setForceUpdateAllAabbs(false);
        // Bullet boxes take half sizes: half a unit up and down around -0.5 puts the top of the
        // ground at y = 0.
        AddStatic(_groundShape, btVector3(0, -0.5f, 0));
        for (const game::CityBuilding& building : city.Buildings) {
            const game::CityRect& r = building.Footprint;
            const glm::vec2 size(r.MaxX - r.MinX, r.MaxZ - r.MinZ);
            const glm::vec2 centre((r.MaxX + r.MinX) * 0.5f, (r.MaxZ + r.MinZ) * 0.5f);
            // Bodies hold a plain pointer to their shape. Each box has its own allocation, so its
            // address stays the same when the vector grows. A building from x = 10 to 30 gets the
            // centre 20 and the half size 10.
            auto& shape = *_boxes.emplace_back(std::make_unique<btBoxShape>(
                btVector3(size.x * 0.5f, building.Height * 0.5f, size.y * 0.5f)));
            AddStatic(shape, btVector3(centre.x, building.Height * 0.5f, centre.y));
        }
        _crowd = dtAllocCrowd();
        _crowd->init(static_cast<int>(walkers.size()) + 8, 0.4f, &humanoid.Detour());
        dtCrowdAgentParams params{};
        params.radius = 0.3f;
        params.height = 1.8f;
        params.maxAcceleration = 8.0f;
        params.maxSpeed = 1.5f;
        params.collisionQueryRange = params.radius * 12.0f;
        params.pathOptimizationRange = params.radius * 30.0f;
        params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE;
        for (const glm::vec3& at : walkers) {
            const float p[3] = {at.x, at.y, at.z};
            // The crowd fills its slots from 0, and a body is added for each agent in the same
            // order. That is why Frame can use one index for the agent and its capsule.
            const int id = _crowd->addAgent(p, &params);
            SendSomewhere(id);
            // The capsule is 1.2 plus two radii of 0.3, so 1.8 high like the agent. Its centre
            // therefore goes 0.9 above the walking point.
            auto& body = AddBody(_capsule, 70.0f, btVector3(at.x, at.y + 0.9f, at.z));
            // Without turning, the capsule stays upright instead of falling over.
            body.setAngularFactor(0.0f);
            _walkers.push_back(&body);
        }
        AddVehicles();
    }

    // Shapes, bodies and vehicles are declared after the world and so are destroyed before it.
    // They must be taken out first, or the world would be left holding pointers to them. Going
    // backwards keeps the remaining indices valid while the array shrinks.
    ~BareFloor() {
        for (auto& vehicle : _vehicles) _world.removeAction(vehicle.get());
        for (int i = _world.getNumCollisionObjects() - 1; i >= 0; --i)
            _world.removeCollisionObject(_world.getCollisionObjectArray()[i]);
        dtFreeCrowd(_crowd);
    }

    // One frame in the order the data flows: the Detour crowd picks velocities, the capsules take
    // them over, the vehicles get steering and force, and then the physics moves everything.
    void Frame() {
        _crowd->update(kFrame, nullptr);
        for (int i = 0; i < static_cast<int>(_walkers.size()); ++i) {
            const dtCrowdAgent* agent = _crowd->getAgent(i);
            btRigidBody& body = *_walkers[static_cast<std::size_t>(i)];
            // Only the horizontal speed comes from the crowd; the vertical part is the body's own,
            // so gravity still acts on it. Setting a velocity does not wake a sleeping body, hence
            // the call that follows.
            body.setLinearVelocity(btVector3(agent->vel[0], body.getLinearVelocity().y(), agent->vel[2]));
            body.activate(true);
            // The flag tells the end of the path from an ordinary corner. The distance is squared,
            // so 0.04 means within 0.2 units of the end, and then the walker gets a new target.
            if (agent->ncorners > 0 && (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END) &&
                dtVdist2DSqr(agent->npos, &agent->cornerVerts[(agent->ncorners - 1) * 3]) < 0.04f)
                SendSomewhere(i);
        }
        for (std::size_t i = 0; i < _vehicles.size(); ++i) Drive(i);
        // Time left over is carried to the next frame: the first frame adds 0.0167 and makes no
        // step, the second reaches 0.0333, makes one and keeps 0.0133. Zero substeps tells Bullet
        // to take the step exactly as given instead of dividing time itself.
        for (_accumulated += kFrame; _accumulated >= kStep; _accumulated -= kStep)
            _world.stepSimulation(kStep, 0, kStep);
        for (auto& vehicle : _vehicles)
            for (int w = 0; w < vehicle->getNumWheels(); ++w) vehicle->updateWheelTransform(w, true);
    }

private:
    // A mass of zero makes the body static. Its position is set before it is added, because the
    // world takes its bounds at that moment.
    void AddStatic(btCollisionShape& shape, const btVector3& at) {
        auto& object = *_statics.emplace_back(std::make_unique<btRigidBody>(0.0f, nullptr, &shape));
        object.getWorldTransform().setOrigin(at);
        _world.addRigidBody(&object);
    }

    // Creates a moving body that the floor owns; the reference stays good as the vector grows,
    // since it holds pointers. The inertia is worked out from shape and mass, as Bullet does not
    // derive it by itself.
    btRigidBody& AddBody(btCollisionShape& shape, float mass, const btVector3& at) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        auto& body = *_bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
        body.getWorldTransform().setOrigin(at);
        body.setSleepingThresholds(0.1f, 0.1f);
        _world.addRigidBody(&body);
        return body;
    }

    void AddVehicles() {
        _tuning.m_suspensionStiffness = 20.0f;
        _tuning.m_suspensionCompression = 2.3f;
        _tuning.m_suspensionDamping = 4.4f;
        _tuning.m_frictionSlip = 1.2f;
        for (const RingLane& lane : _lanes) {
            const glm::vec3 at = (*lane.ring)[lane.next];
            // The wheels hang from 0.55 below the centre, so at 0.8 they are mounted 0.25 above
            // the road. That is within the 0.3 of suspension plus the 0.34 of wheel radius, so
            // they touch from the start.
            auto& body = AddBody(_chassisShape, 1300.0f, btVector3(at.x, at.y + 0.8f, at.z));
            // A chassis that fell asleep would no longer answer to the engine force.
            body.setActivationState(DISABLE_DEACTIVATION);
            auto& vehicle =
                *_vehicles.emplace_back(std::make_unique<btRaycastVehicle>(_tuning, &body, &_raycaster));
            // Names the axes by index: x to the side, y up and z forward. Drive relies on this
            // when it takes column 2 of the pose as the forward direction.
            vehicle.setCoordinateSystem(0, 1, 2);
            // The front axle comes first, so wheels 0 and 1 are the front pair that Drive steers
            // and powers, and 2 and 3 the rear pair.
            for (const float z : {1.35f, -1.35f})
                for (const float x : {-0.76f, 0.76f})
                    vehicle.addWheel(btVector3(x, -0.55f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f,
                                     0.34f, _tuning, z > 0);
            _world.addAction(&vehicle);
            _chassis.push_back(&body);
        }
    }

    // Follows the lane by the same rule as LaneFollower, but by steering and engine force alone:
    // at 8 or faster the force is set to zero and the vehicle rolls. It has to be set in both
    // cases, because a wheel keeps its last force.
    void Drive(std::size_t i) {
        btRaycastVehicle& vehicle = *_vehicles[i];
        const btTransform& pose = _chassis[i]->getWorldTransform();
        const glm::vec3 at(pose.getOrigin().x(), pose.getOrigin().y(), pose.getOrigin().z());
        const btVector3 f = pose.getBasis().getColumn(2);
        const glm::vec3 ahead = _lanes[i].Ahead(at);
        const float angle = engine::SignedAngle(glm::vec3(f.x(), 0.0f, f.z()), ahead, engine::kUp);
        const float speed = _chassis[i]->getLinearVelocity().length();
        for (int w = 0; w < 2; ++w) {
            // The angle is in degrees and Bullet wants radians: the limit of 30 becomes about
            // 0.52.
            vehicle.setSteeringValue(-std::clamp(angle, -30.0f, 30.0f) * 0.01745f, w);
            // 0.6 is the throttle LaneFollower gives and 0.34 the wheel radius passed to addWheel;
            // the force comes to about 1235 on each front wheel.
            vehicle.applyEngineForce(speed < kLaneSpeed ? 0.6f * 700.0f / 0.34f : 0.0f, w);
        }
    }

    // Moves the random point onto the nearest polygon before asking for a path, since Detour needs
    // a polygon to go with the position. The search reaches 2 units sideways and 4 up and down. If
    // it finds nothing, the reference stays 0 and no new target is requested.
    void SendSomewhere(int id) {
        const game::WalkingArea& area =
            *_areas[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_areas.size())))];
        const glm::vec3 target = area.GetRandomPoint();
        const float p[3] = {target.x, target.y, target.z};
        const float extents[3] = {2.0f, 4.0f, 2.0f};
        dtPolyRef ref = 0;
        float nearest[3];
        _crowd->getNavMeshQuery()->findNearestPoly(p, extents, _crowd->getFilter(0), &ref, nearest);
        if (ref != 0) _crowd->requestMoveTarget(id, ref, nearest);
    }

    // The world keeps pointers to the configuration, dispatcher, broadphase and solver. They are
    // declared before it so that they exist when it is built and are still there when it is
    // destroyed.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    btBoxShape _groundShape;
    btCapsuleShape _capsule;
    btBoxShape _chassisShape;
    btDefaultVehicleRaycaster _raycaster;
    btRaycastVehicle::btVehicleTuning _tuning;
    std::vector<std::unique_ptr<btBoxShape>> _boxes;
    std::vector<std::unique_ptr<btRigidBody>> _statics;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<btRigidBody*> _walkers;
    std::vector<btRigidBody*> _chassis;
    std::vector<std::unique_ptr<btRaycastVehicle>> _vehicles;
    std::vector<RingLane> _lanes;
    const std::vector<game::WalkingArea*>& _areas;
    engine::RandomGenerator _random;
    dtCrowd* _crowd = nullptr;
    // Frame time not yet simulated; below one step after each frame.
    float _accumulated = 0.0f;
};

struct Options {
    std::vector<Density> densities;
    int frames = 600;
    bool windowed = false;
    int quality = -1;
};

// Any of the three crowd flags replaces both standard runs by a single one, and the numbers not
// given keep their 1x values: --people 200 alone means 200 people, 15 cars and 2 police, shown as
// 4x.
Options ParseArguments(int argc, char** argv) {
    Options options;
    Density chosen;
    bool custom = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Steps the loop's own index on, so the number is not read again as an argument. A flag at
        // the very end has no number after it and throws.
        const auto value = [&] {
            if (i + 1 >= argc) throw std::runtime_error(std::string(arg) + " needs a number");
            return std::atoi(argv[++i]);
        };
        if (arg == "--people") {
            chosen.people = value();
            custom = true;
        } else if (arg == "--cars") {
            chosen.cars = value();
            custom = true;
        } else if (arg == "--police") {
            chosen.police = value();
            custom = true;
        } else if (arg == "--frames") {
            options.frames = value();
        } else if (arg == "--quality") {
            options.quality = value();
        } else if (arg == "--windowed") {
            options.windowed = true;
        } else if (!arg.starts_with("--benchmark")) {  // scripts/run-bench hands every program its flags
            throw std::runtime_error("unknown argument " + std::string(arg));
        }
    }
    if (custom)
        options.densities = {chosen};
    else
        options.densities = {Density{}, Density{500, 150, 20}};
    return options;
}

// Times the game and the bare floor in turns and prints both. Building and the first frame are
// timed apart, and the warm-up frames that follow are not timed, so the medians describe the
// running city alone.
void RunHeadless(const Density& density, int frames) {
    const auto buildStart = std::chrono::steady_clock::now();
    OurCity ours(density, false, 1);
    const double buildMs = MillisecondsSince(buildStart);
    const auto firstStart = std::chrono::steady_clock::now();
    ours.Frame();
    const double firstFrameMs = MillisecondsSince(firstStart);
    for (int i = 0; i < kWarmUpFrames; ++i) ours.Frame();
    // Declared after the city it borrows from, so it is destroyed first. It begins at the recorded
    // starts, not where the walkers and cars have got to by now.
    BareFloor bare(ours.City(), ours.Runtime().Navigation().Mesh(0), ours.WalkerStarts(), ours.Lanes(),
                   ours.Areas());
    for (int i = 0; i < kWarmUpFrames; ++i) bare.Frame();

    std::vector<double> oursMs, bareMs;
    // The times are stored while allocations are being counted, so the room is taken beforehand;
    // otherwise the growing vector would count as the game's.
    oursMs.reserve(static_cast<std::size_t>(frames));
    bareMs.reserve(static_cast<std::size_t>(frames));
    std::uint64_t allocations = 0;
    // Whole blocks are run, so the number is rounded up: 600 frames make 12 blocks, 620 make 13
    // and thus 650 samples. The average below divides by the samples taken for that reason.
    while (static_cast<int>(oursMs.size()) < frames) {
        // The count spans the game's block only; what the bare floor allocates stays out. Taking
        // turns spreads a slow spell of the machine over both sides, which keeps the ratio of the
        // medians steady.
        const std::uint64_t before = bench::AllocationCount();
        for (int i = 0; i < kBlockFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            ours.Frame();
            oursMs.push_back(MillisecondsSince(start));
        }
        allocations += bench::AllocationCount() - before;
        for (int i = 0; i < kBlockFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            bare.Frame();
            bareMs.push_back(MillisecondsSince(start));
        }
    }
    const double median = bench::Percentile(oursMs, 0.5);
    const double bareMedian = bench::Percentile(bareMs, 0.5);
    std::printf("density %.0fx (%d people, %d cars, %d police): built in %.0f ms, first frame %.1f ms\n",
                density.Scale(), density.people, density.cars, density.police, buildMs, firstFrameMs);
    // The cost per agent turns milliseconds into microseconds: a median of 6.7 ms with 67 agents
    // gives 100 us.
    std::printf(
        "  ours: median %.3f ms, p99 %.3f ms, %.2f allocations per frame, %.1f us per agent, "
        "%d of %d walkers moving\n",
        median, bench::Percentile(oursMs, 0.99),
        static_cast<double>(allocations) / static_cast<double>(oursMs.size()),
        1000.0 * median / density.Agents(), ours.Walking(), density.people + density.police);
    std::printf(
        "  bare Bullet and Detour: median %.3f ms, p99 %.3f ms, %.1f us per agent; ratio of medians %.2f\n",
        bareMedian, bench::Percentile(bareMs, 0.99), 1000.0 * bareMedian / density.Agents(),
        median / bareMedian);
}

// Runs the game alone in a window, without the bare floor or a separate warm-up, and prints the
// runtime's own frame figures.
void RunWindowed(const Density& density, const Options& options) {
    OurCity ours(density, true, 1);
    game::WindowedRunOptions run;
    run.frames = options.frames;
    run.quality = options.quality;
    const game::RunFigures figures = ours.Runtime().RunWindowed(run);
    std::printf("density %.0fx windowed (%d people, %d cars, %d police): %s\n", density.Scale(),
                density.people, density.cars, density.police, figures.frames.Summary().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first so that building the cities, with their Bullet objects, already falls under the
    // count.
    bench::CountBulletAllocations();
    try {
        const Options options = ParseArguments(argc, argv);
        // Each run builds its city and drops it before the next begins, so the 10x figures are not
        // taken with the 1x city still in memory. An error in one run ends the program with 1 and
        // skips the rest.
        for (const Density& density : options.densities) {
            if (options.windowed)
                RunWindowed(density, options);
            else
                RunHeadless(density, options.frames);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "city_density: %s\n", error.what());
        return 1;
    }
    return 0;
}
