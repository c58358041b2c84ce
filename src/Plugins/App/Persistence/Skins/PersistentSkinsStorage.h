#pragma once

#include "Plugins/App/Persistence/PersistentStorage.h"
#include "Plugins/App/Persistence/Skins/PersistentSkinsContainer.h"
#include "Plugins/App/Skins/ISkinSet.h"

#include "Engine/Core/Behaviour.h"

#include <string>
#include <vector>

namespace game {

// The owned skins and the worn one in the skins save, kept by id. The default appearance is the
// skin everyone starts with, stored as "default"; an id that names none of the appearances
// (a skin taken out of the game, a damaged save) is worn as the default.
class PersistentSkinsStorage final : public PersistentStorage<engine::Behaviour, PersistentSkinsContainer>,
                                     public ISkinSet {
public:
    PersistentSkinsStorage(std::vector<const AppearanceConfig*> appearances,
                           const AppearanceConfig* defaultAppearance);

    const AppearanceConfig& GetActive() const override { return Resolve(_container->Model().ActiveSkinId); }
    bool Contains(const AppearanceConfig& skin) const override;
    // Each owned skin once, in the order of the stored ids.
    void GetAll(std::vector<const AppearanceConfig*>& skins) const override;
    void SetActive(const AppearanceConfig& skin) override;
    void Add(const AppearanceConfig& skin) override;
    void Remove(const AppearanceConfig& skin) override;
    UpdatedEvent& Updated() override { return _updated; }

private:
    const AppearanceConfig& Resolve(const std::string& id) const;
    std::string IdOf(const AppearanceConfig& skin) const;
    void OnUpdated();

    std::vector<const AppearanceConfig*> _appearances;
    const AppearanceConfig* _defaultAppearance;
    UpdatedEvent _updated;
};

}  // namespace game
