#pragma once

#include "Plugins/App/Characters/Character.h"
#include "Plugins/Validation/ComponentValidationErrors.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Type.h"

namespace game {

// How the animation components find their collaborators: the character above them, then what
// they need on it or under it.
class CharacterLookup {
public:
    static Character& RequireCharacter(const engine::Component* context) {
        Character* character = nullptr;
        ValidationExtensions::RequireInParent(context, character);
        return *character;
    }

    template <class T>
    static void RequireUnder(const engine::Component* context, T*& component) {
        const engine::GameObject& root = RequireCharacter(context).GetGameObject();
        engine::Component* found = nullptr;
        ValidationExtensions::RequireInChildren(&root, &engine::Type::Of<T>(), found);
        component = dynamic_cast<T*>(found);
    }

    // Also on inactive objects (weapons wait inactive until equipped).
    template <class T>
    static void RequireUnderIncludingInactive(const engine::Component* context, T*& component) {
        component = RequireCharacter(context).GetGameObject().template GetComponentInChildren<T>(true);
        if (component == nullptr) throw ChildrenComponentValidationError(*context, engine::Type::Of<T>());
    }
};

}  // namespace game
