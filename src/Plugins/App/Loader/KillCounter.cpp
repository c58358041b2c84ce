#include "Plugins/App/Loader/KillCounter.h"

#include "Plugins/App/Characters/Character.h"

namespace game {

void KillCounter::HandleHittableDestroyedEvent(const HittableDestroyEventArgs& args) {
    ITarget* source = nullptr;
    // Deaths by other hands, or by no hand at all, are not the player's kills.
    if (!args.DangerArgs.TryGetDangerSource(source) || !_player) return;
    if (source == static_cast<ITarget*>(_player.Get())) ++_kills;
}

}  // namespace game
