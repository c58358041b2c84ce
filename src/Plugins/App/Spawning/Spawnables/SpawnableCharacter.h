/*
 * Binds the generic spawn and despawn cycle to characters, adding nothing.
 */
#pragma once

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Spawning/Spawnables/Spawnable.h"

namespace game::spawning {

class SpawnableCharacter final : public Spawnable<Character> {};

}  // namespace game::spawning
