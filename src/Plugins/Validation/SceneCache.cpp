/*
 * Keeps one map for the whole program, built on the first Cache call.
 */
#include "Plugins/Validation/SceneCache.h"

namespace game {

std::unordered_map<std::type_index, engine::Handle<engine::Object>>& SceneCache::Cache() {
    static std::unordered_map<std::type_index, engine::Handle<engine::Object>> cache;
    return cache;
}

}  // namespace game
