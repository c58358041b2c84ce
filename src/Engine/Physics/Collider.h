#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class PhysicsWorld;
class Rigidbody;

namespace detail {
struct ColliderState;
struct ShapeDesc;
}  // namespace detail

// A collision volume. Solid colliders belong to the nearest Rigidbody on their object or an
// ancestor (as a child of its compound shape); without one they are static. Trigger colliders
// are separate volumes that follow their transform and only report overlaps. The layer is the
// object's layer. The shape takes the world scale of the object when it is built (enable, or a
// change of its settings); scaling later does not resize it.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    // The body this collider belongs to, or null for static colliders.
    Rigidbody* AttachedRigidbody() const;

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void Describe(detail::ShapeDesc& desc) const = 0;
    // Call after a shape setting changed.
    void RebuildShape();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // The nearest body on this object or above that is not going away.
    Rigidbody* FindBody() const;
    void Register();
    void Unregister();
    // Moves to the body found now (or to static); after body changes.
    void Reattach();
    void SyncPose();
    detail::ShapeDesc MakeDesc() const;

    PhysicsWorld* _physics = nullptr;
    std::unique_ptr<detail::ColliderState> _state;
    glm::vec3 _center{0.0f};
    bool _isTrigger = false;
    std::uint32_t _syncedVersion = 0;  // of the transform's world pose, when last given to Bullet
    glm::vec3 _worldPosition{0.0f};    // pose last given to a static or trigger collider
    glm::quat _worldRotation{1, 0, 0, 0};
};

// Box of full extents Size around Center.
class BoxCollider final : public Collider {
public:
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

protected:
    void Describe(detail::ShapeDesc& desc) const override;

private:
    glm::vec3 _size{1.0f};
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void Describe(detail::ShapeDesc& desc) const override;

private:
    float _radius = 0.5f;
};

// Capsule along the object's Y axis; Height includes both caps.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

protected:
    void Describe(detail::ShapeDesc& desc) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

// Triangle mesh for static geometry, with no inside. Rays hit a triangle only from the side
// (v1 - v0) x (v2 - v0) points to.
class MeshCollider final : public Collider {
public:
    // Three indices per triangle. An invalid mesh throws when the collider is built.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

protected:
    void Describe(detail::ShapeDesc& desc) const override;

private:
    std::vector<glm::vec3> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
