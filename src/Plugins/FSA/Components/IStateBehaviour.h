#pragma once

namespace game {

template <typename T>
class IFsa;
template <typename T>
class IState;

// Work a machine does every frame or physics step while in some states.
template <typename T>
class IStateBehaviour {
public:
    virtual ~IStateBehaviour() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool UpdateEnabled() const = 0;
    virtual bool FixedUpdateEnabled() const = 0;
    virtual void TryInvokeUpdate(float deltaTime, IFsa<T>& fsa) = 0;
    virtual void TryInvokeFixedUpdate(float deltaTime, IFsa<T>& fsa) = 0;
    virtual bool Accepts(const IState<T>* state) const = 0;
};

}  // namespace game
