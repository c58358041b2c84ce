/*
 * Keeps the enabled components in one shared vector, in the order they were enabled.
 */
#include "Engine/Rendering/StaticRenderList.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<StaticRenderList*>& ActiveLists() {
    static std::vector<StaticRenderList*> lists;
    return lists;
}

}  // namespace

// The span views the live vector, so enabling or disabling a list while iterating can invalidate
// it.
std::span<StaticRenderList* const> StaticRenderList::Active() {
    return ActiveLists();
}

void StaticRenderList::OnEnable() {
    ActiveLists().push_back(this);
}

void StaticRenderList::OnDisable() {
    std::erase(ActiveLists(), this);
}

}  // namespace engine
