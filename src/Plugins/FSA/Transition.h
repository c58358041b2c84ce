#pragma once

#include <functional>

namespace game {

template <typename T>
class IFsa;
template <typename T>
class IState;

// Computes the target state at the moment the trigger arrives.
template <typename T>
using Transition = std::function<IState<T>*(IFsa<T>& fsa, const T& trigger, IState<T>& originalState)>;

}  // namespace game
