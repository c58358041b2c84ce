/*
 * Picks a leaderboard by the running mode at each call; only the lookup of the RuntimeGameMode is
 * kept.
 */
#include "Plugins/App/Modes/Leaderboards/ModeRuntimeLeaderboard.h"

#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"

namespace game {

ModeRuntimeLeaderboard::ModeRuntimeLeaderboard(std::vector<Mapping> mappings,
                                               RuntimeLeaderboardBase* fallback)
    : _mappings(std::move(mappings)), _fallback(fallback) {
    if (fallback == nullptr) throw engine::ArgumentNullException("fallback");
}

RuntimeLeaderboardBase& ModeRuntimeLeaderboard::Current() {
    if (!_runtimeGameMode) SceneCache::RequireAnywhereCached(this, _runtimeGameMode);
    // Modes are matched by address, not by content, so an equal but separate mode object gets the
    // fallback. The first match with a non-null leaderboard wins.
    for (const Mapping& mapping : _mappings)
        if (mapping.Mode == &_runtimeGameMode->Mode() && mapping.Leaderboard) return *mapping.Leaderboard;
    return *_fallback;
}

}  // namespace game
