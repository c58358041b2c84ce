#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Type.h"
#include "Plugins/App/Dependencies/DependencyAttribute.h"

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace game {

// One annotated member of a component type. C++ has no reflection, so each type that wants
// ResolveDependencies lists its members once with DependencyMembers::Register.
struct DependencyMember {
    std::string name;
    const engine::Type* type;
    DependencyAttribute attribute;
    // Stores the found component; empty for a property without a setter.
    std::function<void(engine::Component& owner, engine::Component& value)> assign;
};

class DependencyMembers {
public:
    template <class Owner, class T>
    static DependencyMember Field(std::string name, T* Owner::*member, Source source) {
        return {std::move(name), &engine::Type::Of<T>(), DependencyAttribute(source),
                [member](engine::Component& owner, engine::Component& value) {
                    static_cast<Owner&>(owner).*member = dynamic_cast<T*>(&value);
                }};
    }

    template <class Owner, class T>
    static DependencyMember Property(std::string name, void (Owner::*setter)(T*), Source source) {
        return {std::move(name), &engine::Type::Of<T>(), DependencyAttribute(source),
                [setter](engine::Component& owner, engine::Component& value) {
                    (static_cast<Owner&>(owner).*setter)(dynamic_cast<T*>(&value));
                }};
    }

    template <class T>
    static DependencyMember ReadOnlyProperty(std::string name, Source source) {
        return {std::move(name), &engine::Type::Of<T>(), DependencyAttribute(source), {}};
    }

    // Replaces what was registered for Owner. Members are resolved in the order given.
    template <class Owner>
    static void Register(std::vector<DependencyMember> fields, std::vector<DependencyMember> properties) {
        Register(typeid(Owner), std::move(fields), std::move(properties));
    }

    static const std::vector<DependencyMember>& Fields(const std::type_info& owner);
    static const std::vector<DependencyMember>& Properties(const std::type_info& owner);

private:
    static void Register(const std::type_info& owner, std::vector<DependencyMember> fields,
                         std::vector<DependencyMember> properties);
};

}  // namespace game
