#pragma once

#include "Engine/Core/Object.h"

#include <memory>

namespace engine {

// Weak reference to a scene object: answers nullptr once the object is destroyed.
// Keep these in fields; a raw pointer is only good for the duration of a call.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object)  // NOLINT: implicit on purpose, a handle stands in for a pointer
        : _object(object), _liveness(object ? ToObject(object)->Liveness() : nullptr) {}

    T* Get() const { return _liveness && _liveness->alive ? _object : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Two handles are equal when they were made from the same object, alive or not.
    friend bool operator==(const Handle& a, const Handle& b) { return a._object == b._object; }

private:
    // Interfaces reach their engine object through a cross cast.
    static const Object* ToObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else {
            return &dynamic_cast<const Object&>(*object);
        }
    }

    T* _object = nullptr;
    std::shared_ptr<detail::Liveness> _liveness;
};

}  // namespace engine
