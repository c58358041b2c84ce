/*
 * Ties a medkit config to a pickup object, so that PickupTrigger can hand it over through
 * IPickupable without knowing its kind.
 */
#pragma once

#include "Plugins/App/PickUps/IPickupable.h"
#include "Plugins/App/PickUps/MedkitConfig.h"
#include "Plugins/App/PickUps/PickUpCollector.h"

#include "Engine/Core/Component.h"

namespace game {

class PickupableMedKit final : public engine::Component, public IPickupable {
public:
    explicit PickupableMedKit(const MedkitConfig* medkitConfig) : _medkitConfig(medkitConfig) {}

    const MedkitConfig& Config() const { return *_medkitConfig; }
    void PickUpBy(PickUpCollector& collector) const override { collector.PickUp(*_medkitConfig); }

private:
    // Not owned: it must be non-null and outlive the component.
    const MedkitConfig* _medkitConfig;
};

}  // namespace game
