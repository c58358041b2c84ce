#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/TypeName.h"
#include "Plugins/App/Factories/Factory.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include <map>
#include <typeindex>
#include <utility>
#include <vector>

namespace game::factories {

// The scene's factories, found by product type (and id) among the container's
// object and its descendants. Each lookup walks the hierarchy once; the answer
// is kept for the next consumer.
class FactoryContainer : public engine::Behaviour {
public:
    template <typename T>
    Factory<T>& Find() {
        const std::type_index type(typeid(T));
        if (Factory<T>* cached = Cached<T>(_factories, type)) return *cached;
        Factory<T>* found = nullptr;
        ValidationExtensions::RequireInChildren(this, found);
        _factories[type] = found;
        return *found;
    }

    template <typename T>
    Factory<T>& Find(const FactoryId* id) {
        const std::pair<std::type_index, const FactoryId*> key(typeid(T), id);
        if (Factory<T>* cached = Cached<T>(_factoriesWithIds, key)) return *cached;
        std::vector<Factory<T>*> candidates;
        GetGameObject().GetComponentsInChildren(candidates);
        for (Factory<T>* candidate : candidates) {
            if (candidate->ID() != id) continue;
            _factoriesWithIds[key] = candidate;
            return *candidate;
        }
        throw engine::InvalidOperationException("Component of type " + engine::TypeName<Factory<T>>() +
                                                " with id " + (id != nullptr ? id->Name() : "null") +
                                                " was not found in " + Name() + " nor in its children.");
    }

private:
    // A cached factory that has been destroyed since is looked up again.
    template <typename T, typename Key>
    static Factory<T>* Cached(const std::map<Key, engine::Handle<engine::Component>>& cache, const Key& key) {
        const auto found = cache.find(key);
        return found != cache.end() ? dynamic_cast<Factory<T>*>(found->second.Get()) : nullptr;
    }

    std::map<std::type_index, engine::Handle<engine::Component>> _factories;
    std::map<std::pair<std::type_index, const FactoryId*>, engine::Handle<engine::Component>>
        _factoriesWithIds;
};

}  // namespace game::factories
