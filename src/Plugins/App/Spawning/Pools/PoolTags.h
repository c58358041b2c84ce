#pragma once

#include "Plugins/Validation/SceneCache.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Component.h"

namespace game::spawning {

// Marks the object that carries a pool, so consumers find the pool of a role anywhere in the
// scene: pedestrians, traffic cars, police officers (and their cars).
class NpcPoolTag final : public engine::Component {};
class CarPoolTag final : public engine::Component {};
class PolicePoolTag final : public engine::Component {};

// The pool of type TPool on the object tagged Tag, looked up once per scene.
template <class Tag, class TPool>
TPool& FindTaggedPool(const engine::Component& context) {
    Tag* tag = nullptr;
    SceneCache::RequireAnywhereCached(&context, tag);
    TPool* pool = nullptr;
    ValidationExtensions::Require(tag, pool);
    return *pool;
}

}  // namespace game::spawning
