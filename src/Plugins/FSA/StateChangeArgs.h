#pragma once

#include <cstddef>
#include <functional>

namespace game {

template <typename T>
class IState;

// Either side may be null: the first change of a run comes from no state.
template <typename T>
struct StateChangeArgs {
    IState<T>* OldState = nullptr;
    IState<T>* NewState = nullptr;

    bool operator==(const StateChangeArgs&) const = default;

    std::size_t Hash() const {
        const std::hash<IState<T>*> hashState;
        const std::size_t oldHash = OldState != nullptr ? hashState(OldState) : 0;
        const std::size_t newHash = NewState != nullptr ? hashState(NewState) : 0;
        return (oldHash * 397) ^ newHash;
    }
};

}  // namespace game

template <typename T>
struct std::hash<game::StateChangeArgs<T>> {
    std::size_t operator()(const game::StateChangeArgs<T>& args) const { return args.Hash(); }
};
