#pragma once

#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

// What every storage over a save shares: its container found on its object or below when
// created, reads that give the field's zero without one, and writes that store and schedule a
// save only when the value changes.
template <class Base, class Container>
class PersistentStorage : public Base {
protected:
    using Model = typename Container::ModelType;

    void Awake() override { ValidationExtensions::RequireInChildren(this, _container); }

    template <class V>
    V Read(V Model::*field) const {
        return _container != nullptr ? _container->Model().*field : V{};
    }
    // True when the value changed (and a save is scheduled).
    template <class V>
    bool Store(V Model::*field, V value) {
        if (_container == nullptr || _container->Model().*field == value) return false;
        _container->Model().*field = value;
        _container->SaveChanges();
        return true;
    }

    Container* _container = nullptr;
};

}  // namespace game
