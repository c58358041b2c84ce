#pragma once

#include "Engine/Core/Behaviour.h"

#include <unordered_set>

namespace game::factories {

// The live objects of one kind, as a derived component keeps them.
template <typename T>
class ObjectSet : public engine::Behaviour {
public:
    virtual const std::unordered_set<T*>& Objects() const = 0;
};

}  // namespace game::factories
