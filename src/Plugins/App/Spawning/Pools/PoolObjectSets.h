#pragma once

#include "Plugins/App/Factories/ObjectSet.h"
#include "Plugins/App/Spawning/Pools/CarPool.h"
#include "Plugins/App/Spawning/Pools/CharacterPool.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game::spawning {

// Every object of the pool on the same object, for those that look over all people or cars (the
// aiming aid's targets).
template <class T, class TPool>
class PoolObjectSet : public factories::ObjectSet<T> {
public:
    const std::unordered_set<T*>& Objects() const override { return _pool->AllOwners(); }

protected:
    void Awake() override { ValidationExtensions::Require(this, _pool); }

private:
    TPool* _pool = nullptr;
};

class CharacterPoolObjectSet final : public PoolObjectSet<Character, CharacterPool> {};
class CarPoolObjectSet final : public PoolObjectSet<Car, CarPool> {};

}  // namespace game::spawning
