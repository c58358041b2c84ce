/*
 * Finds components for a caller and turns failed lookups into exceptions, so a call that returns
 * has yielded one. The own, parent and children forms all go through Search, and the scene-wide
 * ones through FindAnywhere. ResolveDependencies drives the same lookups from tables of registered
 * members: Resolve picks the search from a member's source, and the result is handed to that
 * member's assign function.
 */
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

#include <string>

namespace game {
namespace {

enum class Where { Own, Parents, Children };

// The two overloads let Search take a component or a game object: a component stands for the
// object it is attached to.
const engine::GameObject& ObjectOf(const engine::Component& context) {
    return context.GetGameObject();
}
const engine::GameObject& ObjectOf(const engine::GameObject& context) {
    return context;
}

// Both pointers are checked before either is dereferenced, context first, so a call with two nulls
// reports "context". The errors are given the original context rather than the object derived from
// it, so the message carries the name of whatever asked.
template <class Context>
engine::Component* Search(const Context* context, const engine::Type* type, Where where) {
    if (context == nullptr) throw engine::ArgumentNullException("context");
    if (type == nullptr) throw engine::ArgumentNullException("type");
    const engine::GameObject& object = ObjectOf(*context);
    switch (where) {
        case Where::Own:
            if (auto* found = type->FindOn(object)) return found;
            throw ComponentValidationError(*context, *type);
        case Where::Parents:
            if (auto* found = type->FindInParent(object)) return found;
            throw ParentComponentValidationError(*context, *type);
        case Where::Children:
            if (auto* found = type->FindInChildren(object)) return found;
            throw ChildrenComponentValidationError(*context, *type);
    }
    // Reached only by a Where value outside the three enumerators, such as one made by a cast.
    throw engine::ArgumentOutOfRangeException("where");
}

// The world the context lives in; the current one for other objects.
const engine::World* WorldOf(const engine::Object* context) {
    // dynamic_cast of a null pointer gives null, so a null context falls through both tests and
    // ends at the current world.
    if (auto* component = dynamic_cast<const engine::Component*>(context)) return &component->GetWorld();
    if (auto* object = dynamic_cast<const engine::GameObject*>(context)) return &object->GetWorld();
    return engine::World::Current();
}

}  // namespace

// The assignment happens after Search returns, so when it throws the caller's pointer keeps its
// old value. The same holds for the overloads below.
void ValidationExtensions::Require(const engine::Component* context, const engine::Type* type,
                                   engine::Component*& component) {
    component = Search(context, type, Where::Own);
}
void ValidationExtensions::Require(const engine::GameObject* context, const engine::Type* type,
                                   engine::Component*& component) {
    component = Search(context, type, Where::Own);
}
void ValidationExtensions::RequireInParent(const engine::Component* context, const engine::Type* type,
                                           engine::Component*& component) {
    component = Search(context, type, Where::Parents);
}
void ValidationExtensions::RequireInParent(const engine::GameObject* context, const engine::Type* type,
                                           engine::Component*& component) {
    component = Search(context, type, Where::Parents);
}
void ValidationExtensions::RequireInChildren(const engine::Component* context, const engine::Type* type,
                                             engine::Component*& component) {
    component = Search(context, type, Where::Children);
}
void ValidationExtensions::RequireInChildren(const engine::GameObject* context, const engine::Type* type,
                                             engine::Component*& component) {
    component = Search(context, type, Where::Children);
}

void ValidationExtensions::RequireAnywhere(const engine::Object* context, const engine::Type* type,
                                           engine::Component*& component) {
    // FindAnywhere accepts a null context, so this form has to reject it here.
    if (context == nullptr) throw engine::ArgumentNullException("context");
    if (type == nullptr) throw engine::ArgumentNullException("type");
    component = FindAnywhere(context, *type);
}

engine::Component* ValidationExtensions::FindAnywhere(const engine::Object* context,
                                                      const engine::Type& type) {
    // With no world at all, the lookup fails with the same error as in a world that lacks the
    // type.
    const engine::World* world = WorldOf(context);
    if (world) {
        if (auto* found = type.FindAnywhere(*world)) return found;
    }
    throw AnywhereComponentValidationError(type, context);
}

engine::Component* ValidationExtensions::Resolve(const engine::Component* context, const engine::Type* type,
                                                 Source source) {
    engine::Component* found = nullptr;
    switch (source) {
        case Source::Local:
            Require(context, type, found);
            return found;
        case Source::FromParents:
            RequireInParent(context, type, found);
            return found;
        case Source::FromChildren:
            RequireInChildren(context, type, found);
            return found;
        case Source::Global:
            // Checked here because IsEngineObject is called on the type before RequireAnywhere
            // makes its own check. A null context is still rejected, but by RequireAnywhere.
            if (type == nullptr) throw engine::ArgumentNullException("type");
            if (!type->IsEngineObject()) NewGlobalDependencyIllegalTypeException(*type, context);
            RequireAnywhere(context, type, found);
            return found;
    }
    throw engine::ArgumentOutOfRangeException("source",
                                              "Specified argument was out of the range of valid values.",
                                              std::to_string(static_cast<int>(source)));
}

void ValidationExtensions::NewGlobalDependencyIllegalTypeException(const engine::Type& type,
                                                                   const engine::Object* context) {
    // The context is optional here: with null the text ends in "Context: .".
    throw engine::InvalidOperationException(
        "Global dependencies must derive from " + engine::TypeName<engine::Object>() + " but the type was " +
        type.Name() + ". Context: " + (context ? context->Name() : "") + ".");
}

const std::vector<DependencyMember>& ValidationExtensions::GetDependencyFields(const std::type_info& type) {
    return DependencyMembers::Fields(type);
}

const std::vector<DependencyMember>& ValidationExtensions::GetDependencyProperties(
    const std::type_info& type) {
    return DependencyMembers::Properties(type);
}

void ValidationExtensions::ResolveDependencies(engine::Component* context) {
    if (context == nullptr) throw engine::ArgumentNullException("context");
    // typeid on the dereferenced object gives its run-time class, not Component, and that class is
    // the key to the registered members.
    const std::type_info& type = typeid(*context);
    for (const DependencyMember& field : GetDependencyFields(type)) {
        field.assign(*context, *Resolve(context, field.type, field.attribute.GetSource()));
    }
    for (const DependencyMember& property : GetDependencyProperties(type)) {
        // The lookup comes before the setter check, so a property with neither a component nor a
        // setter reports the absent component.
        engine::Component* found = Resolve(context, property.type, property.attribute.GetSource());
        if (!property.assign) {
            throw engine::InvalidOperationException("Property " + property.name + " of " +
                                                    engine::ShortTypeName(type) + " has no setter.");
        }
        property.assign(*context, *found);
    }
}

}  // namespace game
