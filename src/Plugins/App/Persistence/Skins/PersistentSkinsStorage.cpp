/*
 * Translates between appearance objects and the ids stored in the skins model. Queries read the
 * container's model directly, turning ids into appearances with Resolve and appearances into ids
 * with IdOf. Each change edits the model first and then goes through OnUpdated, which saves before
 * it raises the event.
 */
#include "Plugins/App/Persistence/Skins/PersistentSkinsStorage.h"

#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace game {

PersistentSkinsStorage::PersistentSkinsStorage(std::vector<const AppearanceConfig*> appearances,
                                               const AppearanceConfig* defaultAppearance)
    : _appearances(std::move(appearances)), _defaultAppearance(defaultAppearance) {
    if (defaultAppearance == nullptr) throw engine::ArgumentNullException("defaultAppearance");
    // Searches the member, because the parameter has already been moved from. Resolve dereferences
    // each entry, so none may be null.
    if (std::find(_appearances.begin(), _appearances.end(), nullptr) != _appearances.end())
        throw engine::ArgumentNullException("appearances");
}

// "default" normally matches no appearance and falls through to the default one, so no appearance
// in the list should have that string as its own ID.
const AppearanceConfig& PersistentSkinsStorage::Resolve(const std::string& id) const {
    for (const AppearanceConfig* appearance : _appearances) {
        if (appearance->ID() == id) return *appearance;
    }
    return *_defaultAppearance;
}

// The default is recognised by address, so an equal copy of it would be stored under its own ID.
std::string PersistentSkinsStorage::IdOf(const AppearanceConfig& skin) const {
    return &skin == _defaultAppearance ? SkinsModel::DefaultSkinId : skin.ID();
}

bool PersistentSkinsStorage::Contains(const AppearanceConfig& skin) const {
    return _container->Model().PurchasedSkinIds.contains(IdOf(skin));
}

void PersistentSkinsStorage::GetAll(std::vector<const AppearanceConfig*>& skins) const {
    for (const std::string& id : _container->Model().PurchasedSkinIds) {
        const AppearanceConfig* skin = &Resolve(id);
        // Several ids can resolve to one skin: "default" and an unknown id both give the default,
        // which is added once. Entries the caller already had in the list count as well.
        if (std::find(skins.begin(), skins.end(), skin) == skins.end()) skins.push_back(skin);
    }
}

void PersistentSkinsStorage::SetActive(const AppearanceConfig& skin) {
    _container->Model().ActiveSkinId = IdOf(skin);
    OnUpdated();
}

void PersistentSkinsStorage::Add(const AppearanceConfig& skin) {
    _container->Model().PurchasedSkinIds.insert(IdOf(skin));
    OnUpdated();
}

void PersistentSkinsStorage::Remove(const AppearanceConfig& skin) {
    _container->Model().PurchasedSkinIds.erase(IdOf(skin));
    OnUpdated();
}

void PersistentSkinsStorage::OnUpdated() {
    _container->SaveChanges();
    _updated.Raise();
}

}  // namespace game
