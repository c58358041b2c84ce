#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game::factories {

template <typename T>
class Pool;

// An object a pool hands out again and again.
template <typename T>
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual void Construct(const glm::vec3& position, const glm::quat& rotation) = 0;
    virtual void Deconstruct() = 0;
    virtual void Initialize(Pool<T>& pool) = 0;
};

}  // namespace game::factories
