/*
 * Names the pool of characters, a distinct type that adds nothing to Pool.
 */
#pragma once

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Spawning/Pools/Pool.h"

namespace game::spawning {

class CharacterPool final : public Pool<Character> {
public:
    using Pool<Character>::Pool;
};

}  // namespace game::spawning
