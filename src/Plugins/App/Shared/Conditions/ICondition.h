#pragma once

namespace game {

// A precondition: ICondition<> holds or not now; ICondition<T> holds or not for given arguments.
template <class T = void>
class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsMet(T args) const = 0;
};

template <>
class ICondition<void> {
public:
    virtual ~ICondition() = default;
    virtual bool IsMet() const = 0;
};

}  // namespace game
