#pragma once

#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Component.h"

#include <typeindex>
#include <unordered_map>

namespace game {

class Character;

// Marks the player's character and answers for the player's own components, searching once per type.
class Player : public engine::Component {
public:
    Character& GetCharacter();

    // The first T on the player's object or below it; cached for good on the first call.
    template <class T>
    T& Get() {
        EnsureInitialized();
        const auto found = _cache.find(std::type_index(typeid(T)));
        if (found != _cache.end()) return *static_cast<T*>(found->second);
        T* component = nullptr;
        ValidationExtensions::RequireInChildren(&GetGameObject(), component);
        _cache.emplace(std::type_index(typeid(T)), component);
        return *component;
    }

protected:
    void Awake() override { EnsureInitialized(); }

private:
    void EnsureInitialized();

    bool _initialized = false;
    Character* _character = nullptr;
    // Each entry holds a T* under typeid(T).
    std::unordered_map<std::type_index, void*> _cache;
};

}  // namespace game
