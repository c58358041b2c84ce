#pragma once

namespace game {

template <typename T>
class IFsa;

// What a state is told when a trigger reaches it.
template <typename T>
struct TriggerArgs {
    IFsa<T>* Fsa = nullptr;
    T Trigger{};
};

}  // namespace game
