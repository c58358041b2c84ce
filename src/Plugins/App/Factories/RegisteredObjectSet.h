#pragma once

#include "Plugins/App/Factories/ObjectSet.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/World.h"

#include <unordered_set>
#include <vector>

namespace game::factories {

template <typename T>
class JoinObjectSet;

// The live objects of one kind that joined it through their JoinObjectSet: the people and cars
// placed in the scene, pooled or not. Members that were enabled before the set existed are found
// when it is created.
template <typename T>
class RegisteredObjectSet : public ObjectSet<T> {
public:
    const std::unordered_set<T*>& Objects() const override { return _objects; }

    void Add(T& object) { _objects.insert(&object); }
    void Remove(T& object) { _objects.erase(&object); }

protected:
    void Awake() override {
        std::vector<JoinObjectSet<T>*> members;
        this->GetWorld().FindObjectsOfType(members);
        for (JoinObjectSet<T>* member : members)
            if (member->IsActiveAndEnabled()) member->JoinSet(*this);
    }

private:
    std::unordered_set<T*> _objects;
};

// Puts the T on its own object into the scene's RegisteredObjectSet<T> while enabled; without a set
// in the scene it does nothing.
template <typename T>
class JoinObjectSet : public engine::Behaviour {
public:
    void JoinSet(RegisteredObjectSet<T>& set) {
        _set = &set;
        if (_object != nullptr) set.Add(*_object);
    }

protected:
    void Awake() override { _object = this->GetGameObject().template GetComponent<T>(); }
    void OnEnable() override {
        if (RegisteredObjectSet<T>* set = FindSet()) JoinSet(*set);
    }
    void OnDisable() override {
        if (RegisteredObjectSet<T>* set = _set.Get(); set != nullptr && _object != nullptr) set->Remove(*_object);
    }

private:
    RegisteredObjectSet<T>* FindSet() {
        if (RegisteredObjectSet<T>* known = _set.Get()) return known;
        // One set per scene: the first member to look remembers it for every later member.
        static engine::Handle<RegisteredObjectSet<T>> sceneSet;
        if (sceneSet.Get() == nullptr || &sceneSet->GetWorld() != &this->GetWorld())
            sceneSet = this->GetWorld().template FindObjectOfType<RegisteredObjectSet<T>>();
        return sceneSet.Get();
    }

    T* _object = nullptr;
    engine::Handle<RegisteredObjectSet<T>> _set;
};

}  // namespace game::factories
