#pragma once

#include "Plugins/App/Skins/ISkinSet.h"

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace game {

// The owned skins for as long as the run lasts: the starting skin owned and worn. The saves give
// the set a file.
class InMemorySkinSet final : public engine::Behaviour, public ISkinSet {
public:
    explicit InMemorySkinSet(const AppearanceConfig* startingSkin);

    const AppearanceConfig& GetActive() const override { return *_active; }
    bool Contains(const AppearanceConfig& skin) const override;
    void GetAll(std::vector<const AppearanceConfig*>& skins) const override;
    // Refuses a skin not owned, which nobody could then wear.
    void SetActive(const AppearanceConfig& skin) override;
    void Add(const AppearanceConfig& skin) override;
    // The worn skin cannot be taken off this way: the player would wear nothing.
    void Remove(const AppearanceConfig& skin) override;
    UpdatedEvent& Updated() override { return _updated; }

private:
    std::vector<const AppearanceConfig*> _owned;
    const AppearanceConfig* _active;
    UpdatedEvent _updated;
};

}  // namespace game
