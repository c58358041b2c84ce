/*
 * Keeps components sorted by instance id, which is creation order, and lets them come and go
 * during a walk. Until FinishWalk, additions wait in a side list and removals leave holes, so the
 * walked list never shifts.
 */
#include "Engine/Core/PhaseList.h"

#include "Engine/Core/Component.h"

#include <algorithm>

namespace engine {

void PhaseList::Add(Component& component) {
    ++_count;
    if (_walking) {
        _added.push_back(&component);
    } else {
        Insert(component);
    }
}

void PhaseList::Insert(Component& component) {
    const std::uint64_t id = component.InstanceId();
    if (_items.empty() || _items.back().id < id) {
        _items.push_back({id, &component});  // the usual case: the newest component
        return;
    }
    // With ids 3, 7 and 9, adding 5 finds 7 and inserts before it.
    auto at = std::lower_bound(_items.begin(), _items.end(), id,
                               [](const Item& item, std::uint64_t v) { return item.id < v; });
    _items.insert(at, {id, &component});
}

void PhaseList::Remove(Component& component) {
    // A component added during this walk is still only in the side list, so removing it leaves no
    // hole.
    if (auto added = std::find(_added.begin(), _added.end(), &component); added != _added.end()) {
        _added.erase(added);
        --_count;
        return;
    }
    const std::uint64_t id = component.InstanceId();
    auto at = std::lower_bound(_items.begin(), _items.end(), id,
                               [](const Item& item, std::uint64_t v) { return item.id < v; });
    if (at == _items.end() || at->id != id || at->component == nullptr) return;
    --_count;
    if (_walking) {
        at->component = nullptr;
        _hasHoles = true;
    } else {
        _items.erase(at);
    }
}

void PhaseList::FinishWalk() {
    _walking = false;
    if (_hasHoles) {
        // Holes go first, so a component removed and added again in one walk ends up with a single
        // entry.
        std::erase_if(_items, [](const Item& item) { return item.component == nullptr; });
        _hasHoles = false;
    }
    for (Component* component : _added) Insert(*component);
    _added.clear();
}

}  // namespace engine
