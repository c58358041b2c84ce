/*
 * Keeps the owned skins as a list of pointers with one of them worn, and raises an event after
 * each real change. The worn skin is always in the list: wearing needs ownership, and removal
 * refuses it. The skins themselves belong to others and must outlive the set.
 */
#include "Plugins/App/Skins/InMemorySkinSet.h"

#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace game {

InMemorySkinSet::InMemorySkinSet(const AppearanceConfig* startingSkin)
    : _owned{startingSkin}, _active(startingSkin) {
    if (startingSkin == nullptr) throw engine::ArgumentNullException("startingSkin");
}

bool InMemorySkinSet::Contains(const AppearanceConfig& skin) const {
    // Compared by address, so an equal copy of a skin counts as another one.
    return std::find(_owned.begin(), _owned.end(), &skin) != _owned.end();
}

void InMemorySkinSet::GetAll(std::vector<const AppearanceConfig*>& skins) const {
    skins.insert(skins.end(), _owned.begin(), _owned.end());
}

void InMemorySkinSet::SetActive(const AppearanceConfig& skin) {
    if (!Contains(skin)) throw engine::InvalidOperationException("Skin " + skin.ID() + " is not owned.");
    // Putting on the worn skin again raises nothing.
    if (_active == &skin) return;
    _active = &skin;
    _updated.Raise();
}

void InMemorySkinSet::Add(const AppearanceConfig& skin) {
    if (Contains(skin)) return;
    _owned.push_back(&skin);
    _updated.Raise();
}

void InMemorySkinSet::Remove(const AppearanceConfig& skin) {
    if (&skin == _active)
        throw engine::InvalidOperationException("The worn skin " + skin.ID() + " cannot be removed.");
    const auto found = std::find(_owned.begin(), _owned.end(), &skin);
    if (found == _owned.end()) return;
    _owned.erase(found);
    _updated.Raise();
}

}  // namespace game
