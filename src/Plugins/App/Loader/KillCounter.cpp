#include "Plugins/App/Loader/KillCounter.h"

#include "Plugins/App/Characters/Character.h"

namespace game {

void KillCounter::Watch(Character& character) {
    character.Destroyed().Subscribe([this](IHittable&, const DangerArgs&) { ++_kills; }, this);
}

}  // namespace game
