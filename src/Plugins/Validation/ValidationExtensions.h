#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Type.h"
#include "Plugins/App/Dependencies/DependencyMembers.h"
#include "Plugins/App/Dependencies/Source.h"
#include "Plugins/Validation/ComponentValidationErrors.h"

#include <typeinfo>
#include <vector>

namespace game {

// The lookups a component makes when it is created: each yields a live component or throws a
// validation error naming the missing type and the asking object. The parent, children and
// anywhere searches skip inactive objects; the own object is searched whatever its state.
class ValidationExtensions {
public:
    // The context's own object.
    template <class T, class Context>
    static void Require(const Context* context, T*& component) {
        engine::Component* found = nullptr;
        Require(context, &engine::Type::Of<T>(), found);
        component = Cast<T>(found);
    }
    // The context's object, then its parent, grandparent...: the nearest wins.
    template <class T, class Context>
    static void RequireInParent(const Context* context, T*& component) {
        engine::Component* found = nullptr;
        RequireInParent(context, &engine::Type::Of<T>(), found);
        component = Cast<T>(found);
    }
    // The context's object, then its descendants depth-first: the first wins.
    template <class T, class Context>
    static void RequireInChildren(const Context* context, T*& component) {
        engine::Component* found = nullptr;
        RequireInChildren(context, &engine::Type::Of<T>(), found);
        component = Cast<T>(found);
    }
    // All loaded scenes, in creation order.
    template <class T>
    static void RequireAnywhere(const engine::Object* context, T*& component) {
        if (context == nullptr) throw engine::ArgumentNullException("context");
        component = Cast<T>(FindAnywhere(context, engine::Type::Of<T>()));
    }
    template <class T>
    static void RequireAnywhere(T*& component) {
        component = Cast<T>(FindAnywhere(nullptr, engine::Type::Of<T>()));
    }

    // Run-time type forms.
    static void Require(const engine::Component* context, const engine::Type* type,
                        engine::Component*& component);
    static void Require(const engine::GameObject* context, const engine::Type* type,
                        engine::Component*& component);
    static void RequireInParent(const engine::Component* context, const engine::Type* type,
                                engine::Component*& component);
    static void RequireInParent(const engine::GameObject* context, const engine::Type* type,
                                engine::Component*& component);
    static void RequireInChildren(const engine::Component* context, const engine::Type* type,
                                  engine::Component*& component);
    static void RequireInChildren(const engine::GameObject* context, const engine::Type* type,
                                  engine::Component*& component);
    static void RequireAnywhere(const engine::Object* context, const engine::Type* type,
                                engine::Component*& component);

    // Fills the members registered for the context's type with DependencyMembers: fields first,
    // then properties. The first failure stops; members already filled keep their values.
    static void ResolveDependencies(engine::Component* context);
    static const std::vector<DependencyMember>& GetDependencyFields(const std::type_info& type);
    static const std::vector<DependencyMember>& GetDependencyProperties(const std::type_info& type);
    static engine::Component* Resolve(const engine::Component* context, const engine::Type* type,
                                      Source source);
    [[noreturn]] static void NewGlobalDependencyIllegalTypeException(const engine::Type& type,
                                                                     const engine::Object* context);

private:
    template <class T>
    static T* Cast(engine::Component* found) {
        return dynamic_cast<T*>(found);
    }

    static engine::Component* FindAnywhere(const engine::Object* context, const engine::Type& type);
};

}  // namespace game
