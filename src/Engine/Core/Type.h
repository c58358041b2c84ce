/*
 * Turns a class known at compile time into an object that can be passed around and used to search
 * for components later. Type::Of fills one with pointers to the static functions of Lookups for
 * that class, and the Find methods call through them. Each lookup runs a typed search on a
 * GameObject or World and hands the hit back as a Component pointer, or null.
 */
#pragma once

#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// A component type (class or interface) as a run-time value: its short name and the engine's
// lookups for it. Made once per type by Type::Of<T>(); compare by address.
class Type {
public:
    template <class T>
    static const Type& Of() {
        static_assert(std::is_class_v<T>, "only class types have lookups");
        // A function-local static is built on the first call for each T, so later calls return the
        // same object and comparing addresses is enough to compare types.
        static const Type type(typeid(T), TypeName<T>(), std::is_base_of_v<Object, T>, &Lookups<T>::OnObject,
                               &Lookups<T>::InParent, &Lookups<T>::InChildren, &Lookups<T>::Anywhere);
        return type;
    }

    const std::string& Name() const { return _name; }
    const std::type_info& Info() const { return _info; }
    // Derives from the engine's base object (so it can be looked up in the loaded scenes).
    bool IsEngineObject() const { return _isEngineObject; }

    Component* FindOn(const GameObject& object) const { return _onObject(object); }
    Component* FindInParent(const GameObject& object, bool includeInactive = false) const {
        return _inParent(object, includeInactive);
    }
    Component* FindInChildren(const GameObject& object, bool includeInactive = false) const {
        return _inChildren(object, includeInactive);
    }
    Component* FindAnywhere(const World& world, bool includeInactive = false) const {
        return _anywhere(world, includeInactive);
    }

    // A copy would have another address and so compare unequal to the type it was made from.
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

private:
    template <class T>
    struct Lookups {
        // A class derived from Component converts without a run-time check. An interface has no
        // such link, so dynamic_cast looks for the Component part of the object that implements
        // it; a null hit stays null, and an object that is no Component gives null too.
        static Component* AsComponent(T* found) {
            if constexpr (std::is_base_of_v<Component, T>) {
                return found;
            } else {
                return dynamic_cast<Component*>(found);
            }
        }
        static Component* OnObject(const GameObject& object) {
            // For a T without virtual functions the search is not even instantiated and the result
            // is null, because the dynamic_cast in AsComponent needs a polymorphic source type.
            if constexpr (std::is_polymorphic_v<T>) return AsComponent(object.GetComponent<T>());
            return nullptr;
        }
        static Component* InParent(const GameObject& object, bool includeInactive) {
            if constexpr (std::is_polymorphic_v<T>)
                return AsComponent(object.GetComponentInParent<T>(includeInactive));
            return nullptr;
        }
        static Component* InChildren(const GameObject& object, bool includeInactive) {
            if constexpr (std::is_polymorphic_v<T>) {
                return AsComponent(object.GetComponentInChildren<T>(includeInactive));
            }
            return nullptr;
        }
        static Component* Anywhere(const World& world, bool includeInactive) {
            if constexpr (std::is_polymorphic_v<T>)
                return AsComponent(world.FindObjectOfType<T>(includeInactive));
            return nullptr;
        }
    };

    using OnObjectLookup = Component* (*)(const GameObject&);
    using HierarchyLookup = Component* (*)(const GameObject&, bool);
    using WorldLookup = Component* (*)(const World&, bool);

    Type(const std::type_info& info, std::string name, bool isEngineObject, OnObjectLookup onObject,
         HierarchyLookup inParent, HierarchyLookup inChildren, WorldLookup anywhere)
        : _info(info),
          _name(std::move(name)),
          _isEngineObject(isEngineObject),
          _onObject(onObject),
          _inParent(inParent),
          _inChildren(inChildren),
          _anywhere(anywhere) {}

    // A reference is enough, since type_info objects last until the program ends.
    const std::type_info& _info;
    std::string _name;
    bool _isEngineObject;
    OnObjectLookup _onObject;
    HierarchyLookup _inParent;
    HierarchyLookup _inChildren;
    WorldLookup _anywhere;
};

}  // namespace engine
