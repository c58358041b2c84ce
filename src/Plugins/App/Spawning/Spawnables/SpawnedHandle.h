#pragma once

#include "Plugins/App/Spawning/Spawnables/ISpawnable.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"

#include <cstdint>
#include <type_traits>

namespace game::spawning {

// A handle to someone who may be pooled: it answers null once the object is destroyed, and also
// once its pool has handed it out again, when it is somebody else. Objects that are not pooled
// behave as with a plain handle. Keep these wherever a list outlives a spawn.
template <class T>
class SpawnedHandle {
public:
    SpawnedHandle() = default;
    SpawnedHandle(T* object)  // NOLINT: implicit on purpose, it stands in for a pointer
        : _object(object) {
        if (object == nullptr) return;
        const engine::GameObject& owner = GameObjectOf(*object);
        ISpawnable* spawnable = owner.GetComponentInParent<ISpawnable>(true);
        if (spawnable == nullptr) spawnable = owner.GetComponentInChildren<ISpawnable>(true);
        if (spawnable == nullptr) return;
        _spawnable = spawnable;
        _generation = spawnable->Generation();
    }

    T* Get() const {
        T* object = _object.Get();
        if (object == nullptr) return nullptr;
        if (const ISpawnable* spawnable = _spawnable.Get();
            spawnable && spawnable->Generation() != _generation)
            return nullptr;
        return object;
    }
    explicit operator bool() const { return Get() != nullptr; }

    // The same object in the same spawn, whether or not it is still there.
    friend bool operator==(const SpawnedHandle& a, const SpawnedHandle& b) {
        return a._object == b._object && a._generation == b._generation;
    }

private:
    static const engine::GameObject& GameObjectOf(T& object) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return object.GetGameObject();
        } else {
            return dynamic_cast<const engine::Component&>(object).GetGameObject();
        }
    }

    engine::Handle<T> _object;
    engine::Handle<ISpawnable> _spawnable;
    std::uint32_t _generation = 0;
};

}  // namespace game::spawning
