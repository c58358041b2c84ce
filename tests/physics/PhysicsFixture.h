/*
 * Gives physics tests a fresh world with physics attached, short builders for common objects, and
 * a behaviour that records the contact reports its object receives. Step calls the physics world
 * directly in steps of 0.02 s and runs no world frame. The rethrow flag and the layer settings are
 * static, so the fixture sets them before each test.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physics_test {

// Writes down the reports its object receives; stays are counted, not logged.
class ReportRecorder final : public engine::Behaviour {
public:
    std::vector<std::string> log;
    int collisionStays = 0;
    int triggerStays = 0;
    // Enter, stay and exit all overwrite this, so it describes the latest collision report. Its
    // contacts are always empty; read the points from lastContacts.
    engine::Collision lastCollision;
    std::vector<engine::ContactPoint> lastContacts;

protected:
    void OnCollisionEnter(const engine::Collision& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override {
        ++collisionStays;
        Keep(c);
    }
    void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider& other) override { log.push_back("TriggerEnter " + other.Name()); }
    void OnTriggerStay(engine::Collider&) override { ++triggerStays; }
    void OnTriggerExit(engine::Collider& other) override { log.push_back("TriggerExit " + other.Name()); }

private:
    void Record(const char* what, const engine::Collision& c) {
        log.push_back(std::string(what) + " " + (c.collider ? c.collider->Name() : std::string("?")));
        Keep(c);
    }
    void Keep(const engine::Collision& c) {
        lastCollision = c;
        lastContacts.assign(c.contacts.begin(), c.contacts.end());
        lastCollision.contacts = {};
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        engine::World::SetRethrowExceptions(true);
        engine::Physics::ResetLayers();
    }
    // Resetting at both ends keeps layer changes from reaching the next test.
    ~PhysicsTest() override { engine::Physics::ResetLayers(); }

    engine::GameObject& Make(const std::string& name, const glm::vec3& position,
                             engine::Transform* parent = nullptr) {
        engine::GameObject& object = world.CreateGameObject(name, parent);
        // Set after parenting and in world space, so a child lands at the given point whatever its
        // parent's pose.
        object.GetTransform().SetPosition(position);
        return object;
    }

    engine::BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        auto& box = Make(name, position).AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    engine::Rigidbody& BodyBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                               float mass = 1.0f) {
        engine::GameObject& object = Make(name, position);
        auto& body = object.AddComponent<engine::Rigidbody>();
        // The mass comes before the shape, so the body has to work out its inertia again once the
        // collider is there.
        body.SetMass(mass);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return body;
    }

    // A slab 1 m thick centred at -0.5 has its top at y = 0, so a crate 1 m high rests at y = 0.5.
    engine::BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) physics.OnFixedStep(0.02f);
    }

    engine::World world;
    // Must stay below world: it is built from it, and members are destroyed in reverse order, so
    // physics goes first.
    engine::PhysicsWorld physics{world};
};

}  // namespace physics_test
