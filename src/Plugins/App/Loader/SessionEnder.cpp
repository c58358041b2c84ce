/*
 * Ends the session it looked up on waking, then notes that in the preferences.
 */
#include "Plugins/App/Loader/SessionEnder.h"

#include "Plugins/App/Loader/Session.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Util/Preferences.h"

namespace game {

void SessionEnder::Awake() {
    SceneCache::RequireAnywhereCached(this, _session);
}

void SessionEnder::End() {
    _session->End();
    // Written on each call, even if the session was already over.
    engine::Preferences::Default().SetInt(kFromWhereKey, 1);
}

}  // namespace game
