/*
 * Sends the running mode a visitor that carries the persistent counter, and reads the starting
 * score back from it.
 */
#include "Plugins/App/Modes/GameModeInitialScoreProvider.h"

#include "Plugins/App/Modes/GameMode.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/Modes/Visitors/InitialScoreVisitor.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

std::int64_t GameModeInitialScoreProvider::GetInitialScore(PersistentScoreCounter& counter) {
    RuntimeGameMode* runtime = nullptr;
    // Looked up inside the call, so the result does not depend on an Awake of this component.
    SceneCache::RequireAnywhereCached(this, runtime);
    InitialScoreVisitor visitor(counter);
    runtime->Mode().Accept(visitor);
    return visitor.InitialScore;
}

}  // namespace game
