#pragma once

#include "Engine/Core/Handle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include <typeindex>
#include <unordered_map>

namespace game {

// Scene-wide singletons (the player, pools, counters, storages...) found once per requested type.
// Entries outlive scene loads; one whose object was destroyed is looked up again.
class SceneCache {
public:
    static std::unordered_map<std::type_index, engine::Handle<engine::Object>>& Cache();

    template <class T>
    static void RequireAnywhereCached(const engine::Component* component, T*& obj) {
        if (component == nullptr) throw engine::ArgumentNullException("component");
        auto& entry = Cache()[std::type_index(typeid(T))];
        if (engine::Object* cached = entry.Get()) {
            obj = dynamic_cast<T*>(cached);
            return;
        }
        ValidationExtensions::RequireAnywhere(component, obj);
        entry = engine::Handle<engine::Object>(dynamic_cast<engine::Object*>(obj));
    }
};

}  // namespace game
