/*
 * Hands out people as leases and takes them back. _entries holds each person built and never
 * shrinks, so an index into it stays good, and _waiting is a stack of the indexes that are free.
 * Get reuses the newest free index or builds a new entry, then stamps it with a fresh generation,
 * which Despawn and IsCurrent compare with the one in the lease.
 */
#include "Scripts/Missions/Pools/MissionCharacterPool.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace game {

MissionCharacterPool::Lease MissionCharacterPool::Get(glm::vec3 position, glm::quat rotation) {
    std::size_t index = 0;
    if (!_waiting.empty()) {
        index = _waiting.back();
        _waiting.pop_back();
    } else {
        engine::GameObject& built = _build(GetWorld());
        auto* character = built.GetComponent<Character>();
        if (character == nullptr)
            throw engine::InvalidOperationException("A pooled person needs a Character.");
        _entries.push_back(Entry{engine::Handle<Character>(character), 0, false});
        index = _entries.size() - 1;
    }
    Entry& entry = _entries[index];
    Character* character = entry.character.Get();
    if (character == nullptr) throw engine::InvalidOperationException("A pooled person was destroyed.");
    engine::GameObject& object = character->GetGameObject();
    // A reused person is moved while still switched off, so whatever reacts to the activation
    // below finds him at the new place.
    object.GetTransform().SetPositionAndRotation(position, rotation);
    object.SetActive(true);
    std::vector<IInitializable*> initializables;
    object.GetComponentsInChildren(initializables, true);
    for (IInitializable* initializable : initializables) initializable->Initialize();
    // Counted over the whole pool and raised before use, so the first lease gets 1 and a default
    // lease with 0 matches no hand-out. A person leased as 5, given back and leased again as 9
    // ignores a late Despawn with 5.
    entry.generation = ++_lastGeneration;
    entry.out = true;
    return Lease{character, entry.generation};
}

void MissionCharacterPool::Despawn(const Lease& lease) {
    Entry* entry = Find(lease.character);
    // Given back already, or someone else's now: leave him be.
    if (entry == nullptr || !entry->out || entry->generation != lease.generation) return;
    entry->out = false;
    if (Character* character = entry->character.Get()) character->GetGameObject().SetActive(false);
    // The distance from the start of the vector is the index that Get will pop.
    _waiting.push_back(static_cast<std::size_t>(entry - _entries.data()));
}

bool MissionCharacterPool::IsCurrent(const Lease& lease) const {
    const Entry* entry = Find(lease.character);
    return entry != nullptr && entry->out && entry->generation == lease.generation;
}

std::size_t MissionCharacterPool::OutCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.out; }));
}

MissionCharacterPool::Entry* MissionCharacterPool::Find(const Character* character) {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [character](const Entry& e) { return e.character.Get() == character; });
    return found != _entries.end() ? &*found : nullptr;
}

const MissionCharacterPool::Entry* MissionCharacterPool::Find(const Character* character) const {
    return const_cast<MissionCharacterPool*>(this)->Find(character);
}

}  // namespace game
