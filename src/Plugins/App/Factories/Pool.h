#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"
#include "Plugins/App/Factories/Factory.h"
#include "Plugins/App/Factories/IPoolObject.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace game::factories {

// Makes its objects from a template when created and recycles them: idle
// objects are handed out oldest-returned first, and a dry pool doubles. The
// pool owns its objects (children of its object) and never destroys them.
// Handing out and returning allocate nothing.
template <typename T>
class Pool : public Factory<T> {
public:
    int InitialCapacity() const { return _initialCapacity; }
    void SetInitialCapacity(int capacity) { _initialCapacity = capacity; }
    // Name of the template in the world's registry.
    void SetTemplate(std::string templateName) { _template = std::move(templateName); }

    std::size_t Capacity() const { return _objects.size(); }
    std::size_t IdleCount() const { return _readyCount; }

    T* Create(const glm::vec3& position, const glm::quat& rotation) override {
        // A pool set up with no objects still grows.
        if (_readyCount == 0) CreateMoreObjects(std::max<std::size_t>(Capacity(), 1));
        T* object = PopReady();
        object->Construct(position, rotation);
        _busy[_indices.at(object)] = true;
        return object;
    }

    // Objects this pool did not hand out, or that are idle already, are ignored.
    void Return(T* object) {
        const auto found = _indices.find(object);
        if (found == _indices.end() || !_busy[found->second]) return;
        // Off the busy list first: deconstructing may report the object done again.
        _busy[found->second] = false;
        object->Deconstruct();
        PushReady(object);
    }

protected:
    void Awake() override { CreateMoreObjects(static_cast<std::size_t>(std::max(_initialCapacity, 0))); }

private:
    void CreateMoreObjects(std::size_t count) {
        Reserve(Capacity() + count);
        for (std::size_t i = 0; i < count; ++i) {
            engine::GameObject& copy = this->GetWorld().Instantiate(_template, &this->GetTransform());
            T* object = copy.GetComponent<T>();
            if (object == nullptr) {
                throw engine::InvalidOperationException(
                    "Template " + _template + " has no component of type " + engine::TypeName<T>() + ".");
            }
            object->Initialize(*this);
            object->Deconstruct();
            _indices.emplace(object, _objects.size());
            _objects.push_back(object);
            _busy.push_back(false);
            PushReady(object);
        }
    }

    // The idle queue is a ring as large as the pool, so it never reallocates
    // between growths.
    void Reserve(std::size_t capacity) {
        std::vector<T*> ring(capacity, nullptr);
        for (std::size_t i = 0; i < _readyCount; ++i) ring[i] = _ready[(_readyHead + i) % _ready.size()];
        _ready = std::move(ring);
        _readyHead = 0;
        _objects.reserve(capacity);
        _busy.reserve(capacity);
        _indices.reserve(capacity);
    }

    void PushReady(T* object) {
        _ready[(_readyHead + _readyCount) % _ready.size()] = object;
        ++_readyCount;
    }

    T* PopReady() {
        T* object = _ready[_readyHead];
        _readyHead = (_readyHead + 1) % _ready.size();
        --_readyCount;
        return object;
    }

    int _initialCapacity = 100;
    std::string _template;
    std::vector<T*> _ready;  // FIFO ring of idle objects
    std::size_t _readyHead = 0;
    std::size_t _readyCount = 0;
    std::vector<bool> _busy;  // by creation index: handed out
    std::vector<T*> _objects;
    std::unordered_map<const T*, std::size_t> _indices;
};

}  // namespace game::factories
