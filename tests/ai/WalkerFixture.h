/*
 * Sets up a small walkable street and a person who can walk on it, for tests of movement. The
 * constructor bakes the navigation mesh and lays a solid ground, MakeWalker builds the person and
 * his destination provider through the hooks of MakeNpc, and Frames lets time pass. The component
 * pointers are null until MakeWalker has run.
 */
#pragma once

#include "AiFixture.h"
#include "navigation/TestGeometry.h"

#include "Plugins/App/AI/Movement/AgentWalk.h"
#include "Plugins/App/AI/Movement/DestinationProvider.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <memory>

namespace ai_test {

// Leaves out height, so a difference between mesh and body does not count: (0, 5, 0) and (3, 0, 4)
// are 5 apart.
inline float Horizontal(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Gives whatever point it holds, and counts the asks.
class FixedDestination : public engine::Component, public game::IConditionalDestinationProvider {
public:
    explicit FixedDestination(std::optional<glm::vec3> point) : Point(point) {}
    // An ask is counted whether or not there is a point. Without one, the caller's destination
    // stays untouched.
    bool TryGetDestination(glm::vec3& destination) override {
        ++Asked;
        if (!Point) return false;
        destination = *Point;
        return true;
    }
    std::optional<glm::vec3> Point;
    int Asked = 0;
};

// The walker: an Npc on the test street (see navigation/TestGeometry.h) with a person's body,
// an agent and AgentWalk; its brain's Calm state holds a DestinationProvider "Destinations".
class WalkerTest : public AiTest {
protected:
    WalkerTest() : physics(world), navigation(world, navtest::StreetAreas()) {
        navigation.AddMesh(std::make_unique<engine::NavMesh>(engine::BakeNavMeshData(navtest::Street(), {}),
                                                             engine::NavAgentType{}),
                           16);
        engine::GameObject& ground = world.CreateGameObject("Ground");
        // The box is 1 thick and centred at -0.5, which puts its top at height 0.
        ground.GetTransform().SetPosition({23.0f, -0.5f, 20.0f});
        ground.AddComponent<engine::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
    }

    // destinations: fills the provider below Calm before anything is created.
    // person: more on the Npc after its walk, before its memory.
    game::Character& MakeWalker(glm::vec3 at, const Hook& destinations = {}, const Hook& brainHook = {},
                                game::DangerMemory::Settings memory = {}, const Hook& person = {}) {
        // The hook is captured under another name because the lambda's own parameter is also
        // called person and would hide it.
        MakeNpc(
            memory,
            [&, &personHook = person](engine::GameObject& person) {
                // Placed first, so the body and the agent are added to an object that already
                // stands at its start.
                person.GetTransform().SetPosition(at);
                auto& rigidbody = person.AddComponent<engine::Rigidbody>();
                // Keeps physics from tipping the upright capsule over.
                rigidbody.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
                auto& capsule = person.AddComponent<engine::CapsuleCollider>();
                capsule.SetRadius(0.3f);
                capsule.SetHeight(1.8f);
                // Half of the 1.8 height, so the capsule's lower end lies at the object's origin,
                // at the feet.
                capsule.SetCenter({0.0f, 0.9f, 0.0f});
                agent = &person.AddComponent<engine::NavMeshAgent>();
                walk = &person.AddComponent<game::AgentWalk>();
                if (personHook) personHook(person);
            },
            [&](engine::GameObject& b) {
                engine::GameObject& object = world.CreateGameObject("Destinations", &calm->GetTransform());
                provider = &object.AddComponent<game::DestinationProvider>();
                // The provider's hook runs before the brain's, so the latter can already rely on
                // the provider and its destinations.
                if (destinations) destinations(object);
                if (brainHook) brainHook(b);
            });
        body = npc->GetComponent<engine::Rigidbody>();
        return *npc;
    }

    template <class T, class... A>
    T& Under(engine::GameObject& parent, const std::string& name, A&&... args) {
        return world.CreateGameObject(name, &parent.GetTransform()).AddComponent<T>(std::forward<A>(args)...);
    }

    // Steps of 0.02 s, so 50 frames make about one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(1.0f / 50.0f);
    }

    // Members are destroyed in reverse order and before the base class, so navigation goes first,
    // then physics, and the world both were built on outlives them.
    engine::PhysicsWorld physics;
    engine::NavigationSystem navigation;
    engine::NavMeshAgent* agent = nullptr;
    game::AgentWalk* walk = nullptr;
    game::DestinationProvider* provider = nullptr;
    engine::Rigidbody* body = nullptr;
};

}  // namespace ai_test
