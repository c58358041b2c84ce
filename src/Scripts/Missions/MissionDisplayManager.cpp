/*
 * Keeps plain pointers without owning them: Register searches before it appends, and Unregister
 * erases by value, which leaves the other entries in their order.
 */
#include "Scripts/Missions/MissionDisplayManager.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace game {

void MissionDisplayManager::Register(IMissionDisplayData* data) {
    if (data == nullptr) throw engine::ArgumentNullException("data");
    if (std::find(_data.begin(), _data.end(), data) == _data.end()) _data.push_back(data);
}

void MissionDisplayManager::Unregister(IMissionDisplayData* data) {
    if (data == nullptr) throw engine::ArgumentNullException("data");
    std::erase(_data, data);
}

}  // namespace game
