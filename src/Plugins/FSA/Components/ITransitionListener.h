#pragma once

namespace game {

template <typename T>
class IFsa;
template <typename T>
class IState;

template <typename T>
class ITransitionListener {
public:
    virtual ~ITransitionListener() = default;

    // oldState is null on the first entry of a run.
    virtual void OnTransition(IFsa<T>& fsa, IState<T>* oldState, IState<T>* newState) = 0;
};

}  // namespace game
