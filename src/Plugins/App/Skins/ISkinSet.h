#pragma once

#include "Plugins/App/Skins/IReadOnlySkinSet.h"

#include "Engine/Core/Event.h"

namespace game {

// The owned skins as the shop changes them. Updated follows every change.
class ISkinSet : public IReadOnlySkinSet {
public:
    using UpdatedEvent = engine::Event<>;

    virtual void SetActive(const AppearanceConfig& skin) = 0;
    virtual void Add(const AppearanceConfig& skin) = 0;
    virtual void Remove(const AppearanceConfig& skin) = 0;
    virtual UpdatedEvent& Updated() = 0;
};

}  // namespace game
