#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class World;

// A node of the scene: a transform, components in attach order, an own active flag, a layer
// (0..31) and a tag. Owned by its world; destroy it with World::Destroy.
class GameObject final : public Object {
public:
    static constexpr int kLayerCount = 32;

    ~GameObject() override;

    Transform& GetTransform() const { return *_transform; }
    World& GetWorld() const { return *_world; }
    Scene& GetScene() const { return *_scene; }

    // Runs the creation and enable hooks at once when the object is active in the hierarchy
    // (and not being built by a template), otherwise when it first becomes so.
    template <class T, class... A>
    T& AddComponent(A&&... args);

    // By class or interface; the first in attach order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Self first, then the nearest ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Self first, then depth-first pre-order in sibling and attach order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    std::size_t ComponentCount() const { return _components.size(); }
    Component& GetComponentAt(std::size_t index) const { return *_components.at(index); }
    // Changes whenever a component is added or removed: lets callers keep lists of components.
    std::uint32_t ComponentsVersion() const { return _componentsVersion; }

    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Destroy was called; the object goes at the end of the frame.
    bool IsDestroying() const { return _destroyQueued; }

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    GameObject(World& world, Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component, std::uint8_t phases);
    // Brings the component's hooks in line with its enabled flag and the object's state.
    void SyncComponent(Component& component);
    void SyncComponents();
    // Recomputes active-in-hierarchy for this subtree, then runs the hooks, parents first.
    void RefreshHierarchy();
    void RefreshActiveFlags();
    void SyncSubtree();
    void OnParentChanged();
    void SetSceneInSubtree(Scene& scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    World* _world;
    Scene* _scene;
    Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::uint32_t _componentsVersion = 0;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    bool _syncDeferred = false;
    bool _dead = false;  // hooks done, freed with the next sweep
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& added = *component;
    Attach(std::move(component), detail::HookAccess::PhasesOf<T>());
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->Parent()) {
        const GameObject& object = t->GetGameObject();
        if (!includeInactive && !object.ActiveInHierarchy()) continue;
        if (T* match = object.GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* match = GetComponent<T>()) return match;
    for (const Transform* child : _transform->_children) {
        if (T* match = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    CollectInChildren(out, includeInactive);
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    for (const Transform* child : _transform->_children)
        child->GetGameObject().CollectInChildren(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
