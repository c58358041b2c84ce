#pragma once

#include "Plugins/App/Factories/ParticleEffectPoolObject.h"
#include "Plugins/App/Factories/Pool.h"

namespace game::factories {

// Hit sparks, dust and blood.
class ParticleEffectPool : public Pool<ParticleEffectPoolObject> {};

}  // namespace game::factories
