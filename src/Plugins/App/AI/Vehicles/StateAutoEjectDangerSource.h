#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"

#include "Engine/Core/Event.h"

namespace game {

class Character;
class CharacterInVehicle;
class DangerMemory;

// In its states the character drags his aggressor out of the car he sits in, when it is within
// reach; not for a while after being thrown out himself, or two would take turns for ever.
class StateAutoEjectDangerSource final : public EasyStateBehaviour, public IInitializable {
public:
    explicit StateAutoEjectDangerSource(float delayAfterEjection = 2.0f)
        : _delayAfterEjection(delayAfterEjection) {}

    bool UpdateEnabled() const override { return true; }
    void Initialize() override;

protected:
    void OnAwaken() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    bool SeatsAggressor(const CarSit& sit) const;

    float _delayAfterEjection;
    CharacterInVehicle* _characterInVehicle = nullptr;
    CarEnter* _carEnter = nullptr;
    Character* _character = nullptr;
    DangerMemory* _dangerMemory = nullptr;
    CarEnter::SitFilter _filter;
    engine::SubscriptionId _ejected;
    double _lastEjectionTime = -1e300;
};

}  // namespace game
