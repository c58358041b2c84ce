#pragma once

namespace game {

class PickUpCollector;

// What lies in a pickup: it hands itself to the collector that walked into it.
class IPickupable {
public:
    virtual ~IPickupable() = default;
    virtual void PickUpBy(PickUpCollector& collector) const = 0;
};

}  // namespace game
