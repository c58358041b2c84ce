/*
 * Keeps component hooks in step with whether each object is active in the hierarchy. Attaching a
 * component, toggling the active flag and changing parent all end in SyncComponent, which compares
 * the wanted state with the hooks already called and runs only the difference. Tree-wide changes
 * take two passes, first the active flags and then the hooks. Hooks may re-enter this code, so
 * state is written before each hook and the loops go by index.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

#include <string>

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : Object(std::move(name)), _world(&world), _scene(&scene) {
    // Attached first, so the transform is the component at index 0.
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    Attach(std::move(transform), 0);
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases) {
    component->_gameObject = this;
    component->_phases = phases;
    Component& attached = *component;
    _components.push_back(std::move(component));
    ++_componentsVersion;
    SyncComponent(attached);
}

void GameObject::SyncComponent(Component& c) {
    if (c._destroyed || _dead) return;
    // While the world is building, no hook runs here; the object is handed to the world to be
    // synced later.
    if (_world->IsBuilding()) {
        _world->DeferSync(*this);
        return;
    }
    if (_activeInHierarchy && !c._awakeCalled) {
        // Set before the hook, so a sync triggered from inside it cannot run the creation hook a
        // second time.
        c._awakeCalled = true;
        if (!Guarded(&c, [&] { detail::HookAccess::Awake(c); })) c._awakeFailed = true;
        // The creation hook may have switched things off again; that call did the rest.
        if (c._destroyed || !_activeInHierarchy) return;
    }
    if (c._awakeFailed) return;  // stays not created: no further hooks
    // For example, SetActive(false) on an enabled component makes this false and runs OnDisable;
    // SetActive(true) then runs OnEnable alone, because _awakeCalled stays set.
    const bool wantEnabled = _activeInHierarchy && c._enabledSelf && c._awakeCalled;
    if (wantEnabled && !c._enabledCalled) {
        c._enabledCalled = true;
        _world->OnComponentEnabled(c);
        Guarded(&c, [&] { detail::HookAccess::OnEnable(c); });
    } else if (!wantEnabled && c._enabledCalled) {
        c._enabledCalled = false;
        _world->OnComponentDisabled(c);
        Guarded(&c, [&] { detail::HookAccess::OnDisable(c); });
    }
}

void GameObject::SyncComponents() {
    // By index: hooks may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) SyncComponent(*_components[i]);
}

void GameObject::RefreshHierarchy() {
    // The whole subtree knows its state before any hook runs: a parent's creation hook that looks
    // for active children finds them.
    RefreshActiveFlags();
    SyncSubtree();
}

void GameObject::RefreshActiveFlags() {
    const Transform* parent = _transform->Parent();
    // Reads the parent's stored flag, so parents must be computed before children, as the
    // recursion below does.
    _activeInHierarchy =
        _activeSelf && !_dead && (parent == nullptr || parent->GetGameObject()._activeInHierarchy);
    for (std::size_t i = 0; i < _transform->_children.size(); ++i) {
        _transform->_children[i]->GetGameObject().RefreshActiveFlags();
    }
}

void GameObject::SyncSubtree() {
    SyncComponents();
    for (std::size_t i = 0; i < _transform->_children.size(); ++i) {
        _transform->_children[i]->GetGameObject().SyncSubtree();
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshHierarchy();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw ArgumentOutOfRangeException("layer", "A layer must be between 0 and 31.",
                                          std::to_string(layer));
    }
    _layer = layer;
}

void GameObject::OnParentChanged() {
    // An object that loses its parent keeps its current scene; under a new parent the whole
    // subtree takes over that parent's scene.
    if (const Transform* parent = _transform->Parent()) SetSceneInSubtree(parent->GetGameObject().GetScene());
    RefreshHierarchy();
}

void GameObject::SetSceneInSubtree(Scene& scene) {
    _scene = &scene;
    for (Transform* child : _transform->_children) child->GetGameObject().SetSceneInSubtree(scene);
}

}  // namespace engine
