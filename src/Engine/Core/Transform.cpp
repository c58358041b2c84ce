/*
 * Stores local position, rotation and scale, and derives the world pose from them on demand. The
 * local setters mark this transform and its descendants dirty; world getters go through
 * RefreshWorld, which rebuilds the cache from the parent chain. World setters convert their value
 * into the parent's space and then use the local setters, so invalidation has a single path.
 * SetParent changes the links on both sides and can recompute the local values to hold the world
 * pose.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    _localRotation = rotation;
    MarkWorldDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    if (_worldDirty) return;
    _worldDirty = true;
    // Counted only on the step from clean to dirty, so several setters in a row without a read in
    // between give one new version.
    ++_worldVersion;
    for (Transform* child : _children) child->MarkWorldDirty();
}

void Transform::RefreshWorld() const {
    if (!_worldDirty) return;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                            glm::scale(glm::mat4(1.0f), _localScale);
    if (_parent) {
        // The parent's cache may be stale as well, so it is brought up to date first; the
        // recursion ends at the first clean ancestor or at the root.
        _parent->RefreshWorld();
        _localToWorld = _parent->_localToWorld * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
}

glm::vec3 Transform::Position() const {
    RefreshWorld();
    return glm::vec3(_localToWorld[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    RefreshWorld();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so the local one is inverse(parent) * world. Normalizing
    // keeps rounding errors from building up.
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // The negated test also turns away a direction with NaN in it.
    if (!(length > 1e-6f)) return;
    const glm::vec3 forward = direction / length;
    const glm::vec3 worldUp(0, 1, 0);
    // The length of this product is the sine of the angle between forward and the vertical, so
    // near zero there is no usable right axis for a look-at.
    const glm::vec3 right = glm::cross(worldUp, forward);
    if (glm::length(right) < 1e-6f) {
        // Straight up or down: no up vector to keep, so take the shortest arc from +Z.
        SetRotation(glm::rotation(glm::vec3(0, 0, 1), forward));
        return;
    }
    SetRotation(glm::quatLookAtLH(forward, worldUp));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    RefreshWorld();
    return _localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    // Inverted anew on each call; only the forward matrix is cached.
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent, and
    // Root and the other upward walks are sure to end.
    if (parent && parent->IsChildOf(*this)) {
        throw InvalidOperationException("Cannot make " + Name() + " a child of its own descendant " +
                                        parent->Name() + ".");
    }
    // Taken before the links change, since afterwards these reads would go through the new parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::mat4 world = LocalToWorldMatrix();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    // The reads above left this pose clean, so the mark takes effect and reaches the children. It
    // also keeps the rule that nothing below a dirty parent is clean.
    MarkWorldDirty();
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // Scale relative to the new parent, ignoring shear.
        const glm::mat4 local = _parent ? _parent->WorldToLocalMatrix() * world : world;
        // The length of each matrix column is the scale on that axis, whatever the rotation: world
        // scale 6 under a parent of scale 2 gives 3.
        SetLocalScale(glm::vec3(glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                                glm::length(glm::vec3(local[2]))));
    }
    // Comes last, when links and pose are final, and is sent whether or not the world pose was
    // kept.
    GetGameObject().OnParentChanged();
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= _children.size()) {
        throw ArgumentOutOfRangeException("index", "Transform child out of bounds.", std::to_string(index));
    }
    return *_children[index];
}

std::size_t Transform::SiblingIndex() const {
    // A root has no sibling list to search and reports 0.
    if (!_parent) return 0;
    return static_cast<std::size_t>(std::find(_parent->_children.begin(), _parent->_children.end(), this) -
                                    _parent->_children.begin());
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->_parent) root = root->_parent;
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view name) const {
    // Goes in sibling order, so the first of several children with the same name wins.
    for (Transform* child : _children) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

}  // namespace engine
