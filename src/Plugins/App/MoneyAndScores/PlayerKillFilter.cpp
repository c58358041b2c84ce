/*
 * Compares the source of a destruction's damage with the player's character, which is found once
 * and kept.
 */
#include "Plugins/App/MoneyAndScores/PlayerKillFilter.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyEventArgs.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

bool PlayerKillFilter::IsPlayersKill(const HittableDestroyEventArgs& args) {
    ITarget* source = nullptr;
    if (!args.DangerArgs.TryGetDangerSource(source)) return false;
    // Compared as ITarget, the type the danger source comes in.
    return source == static_cast<ITarget*>(&Player());
}

Character& PlayerKillFilter::Player() {
    if (!_player) {
        // Qualified, because the member function Player hides the class name here.
        game::Player* player = nullptr;
        SceneCache::RequireAnywhereCached(&_owner, player);
        _player = &player->GetCharacter();
    }
    return *_player;
}

}  // namespace game
