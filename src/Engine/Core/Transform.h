#pragma once

#include "Engine/Core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy
// itself: children in sibling order. Y up, +Z forward, +X right (left-handed); a world rotation
// is the parent's rotation composed on the left of the local one.
class Transform final : public Component {
public:
    Transform() = default;

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    // Turns +Z onto the direction, keeping world up where it can; for straight up or down it
    // takes the shortest arc from +Z, so the result is always defined. A zero vector changes nothing.
    void SetForward(const glm::vec3& direction);

    // Changes whenever the world pose changes, so that a reader can skip work for a transform
    // that stayed put; reading it brings the cached world pose up to date.
    std::uint32_t WorldVersion() const {
        RefreshWorld();
        return _worldVersion;
    }

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    // Rotation only: no scale, no translation.
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    Transform* Parent() const { return _parent; }
    // keepWorld keeps the world pose; otherwise the local values stay and the world pose moves.
    void SetParent(Transform* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return _children.size(); }
    Transform& GetChild(std::size_t index) const;
    std::size_t SiblingIndex() const;
    Transform& Root();
    // Self counts as its own descendant.
    bool IsChildOf(const Transform& ancestor) const;
    // Direct child by object name, or nullptr.
    Transform* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;

    // The world pose is cached until this transform or one above it changes. A dirty transform
    // has only dirty descendants, so marking stops where it finds one.
    void MarkWorldDirty();
    void RefreshWorld() const;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _worldDirty = true;
    // Ticks when a clean pose turns dirty: a change to a dirty pose is part of the same version.
    std::uint32_t _worldVersion = 0;
};

}  // namespace engine
