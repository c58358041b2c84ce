#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;
class Collision;  // defined by the physics module
class Collider;   // defined by the physics module

namespace detail {
struct HookAccess;
}

// Frame phases a component takes part in, and whether it takes contact and trigger reports;
// found at compile time from its overrides.
enum class FramePhase : std::uint8_t { Update = 1, FixedUpdate = 2, LateUpdate = 4, Start = 8, Reports = 16 };

// Something attached to a scene object. The engine calls the hooks below; override only what is
// needed: only components that override a per-frame hook are visited every frame.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    // A component is named after its scene object.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    // The creation hook ran and did not throw.
    bool IsCreated() const { return _awakeCalled && !_awakeFailed; }
    // Runs the creation hook now if it has not run, also while the object is inactive: for a holder
    // that wires up parts it keeps switched off. Activation later does not run it again.
    void CreateNow();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

    // Creation hook: the first time the object is active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first per-frame call.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    friend struct detail::HookAccess;

    bool HasPhase(FramePhase phase) const { return (_phases & static_cast<std::uint8_t>(phase)) != 0; }

    GameObject* _gameObject = nullptr;
    std::uint8_t _phases = 0;
    bool _enabledSelf = true;  // Behaviour's flag; plain components are always enabled
    bool _awakeCalled = false;
    bool _awakeFailed = false;
    bool _enabledCalled = false;  // between an OnEnable and its OnDisable
    bool _started = false;
    bool _startQueued = false;
    bool _destroyQueued = false;
    bool _destroyed = false;
};

namespace detail {

// The engine's door to the protected hooks.
struct HookAccess {
    static void Awake(Component& c) { c.Awake(); }
    static void OnEnable(Component& c) { c.OnEnable(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void Start(Component& c) { c.Start(); }
    static void Update(Component& c) { c.Update(); }
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }
    static void OnCollisionEnter(Component& c, const Collision& x) { c.OnCollisionEnter(x); }
    static void OnCollisionStay(Component& c, const Collision& x) { c.OnCollisionStay(x); }
    static void OnCollisionExit(Component& c, const Collision& x) { c.OnCollisionExit(x); }
    static void OnTriggerEnter(Component& c, Collider& x) { c.OnTriggerEnter(x); }
    static void OnTriggerStay(Component& c, Collider& x) { c.OnTriggerStay(x); }
    static void OnTriggerExit(Component& c, Collider& x) { c.OnTriggerExit(x); }
    static void OnApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void OnApplicationQuit(Component& c) { c.OnApplicationQuit(); }
    static bool TakesReports(const Component& c) { return c.HasPhase(FramePhase::Reports); }
    // A behaviour's own switch; always on for plain components. No cast needed on hot paths.
    static bool EnabledSelf(const Component& c) { return c._enabledSelf; }

// A hook that T cannot name from here was redeclared with narrower access: an override.
#define MM_OVERRIDES_HOOK(hook)                                                     \
    template <class T>                                                              \
    static constexpr bool Overrides##hook() {                                       \
        if constexpr (requires { &T::hook; }) {                                     \
            return !std::is_same_v<decltype(&T::hook), decltype(&Component::hook)>; \
        } else {                                                                    \
            return true;                                                            \
        }                                                                           \
    }
    MM_OVERRIDES_HOOK(Update)
    MM_OVERRIDES_HOOK(FixedUpdate)
    MM_OVERRIDES_HOOK(LateUpdate)
    MM_OVERRIDES_HOOK(Start)
    MM_OVERRIDES_HOOK(OnCollisionEnter)
    MM_OVERRIDES_HOOK(OnCollisionStay)
    MM_OVERRIDES_HOOK(OnCollisionExit)
    MM_OVERRIDES_HOOK(OnTriggerEnter)
    MM_OVERRIDES_HOOK(OnTriggerStay)
    MM_OVERRIDES_HOOK(OnTriggerExit)
#undef MM_OVERRIDES_HOOK

    template <class T>
    static constexpr bool OverridesAnyReport() {
        return OverridesOnCollisionEnter<T>() || OverridesOnCollisionStay<T>() ||
               OverridesOnCollisionExit<T>() || OverridesOnTriggerEnter<T>() || OverridesOnTriggerStay<T>() ||
               OverridesOnTriggerExit<T>();
    }

    template <class T>
    static constexpr std::uint8_t PhasesOf() {
        return static_cast<std::uint8_t>(
            (OverridesUpdate<T>() ? static_cast<int>(FramePhase::Update) : 0) |
            (OverridesFixedUpdate<T>() ? static_cast<int>(FramePhase::FixedUpdate) : 0) |
            (OverridesLateUpdate<T>() ? static_cast<int>(FramePhase::LateUpdate) : 0) |
            (OverridesStart<T>() ? static_cast<int>(FramePhase::Start) : 0) |
            (OverridesAnyReport<T>() ? static_cast<int>(FramePhase::Reports) : 0));
    }
};

}  // namespace detail
}  // namespace engine
