#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace game {

class IMissionDisplayData;

// Every mission the map and the mission screens show, in the order they registered.
class MissionDisplayManager final : public engine::Component {
public:
    // Null throws for "data"; registering twice keeps one entry.
    void Register(IMissionDisplayData* data);
    // Null throws for "data"; an unknown entry is ignored.
    void Unregister(IMissionDisplayData* data);

    const std::vector<IMissionDisplayData*>& Data() const { return _data; }

private:
    std::vector<IMissionDisplayData*> _data;
};

}  // namespace game
