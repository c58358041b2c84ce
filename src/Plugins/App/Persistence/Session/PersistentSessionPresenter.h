#pragma once

#include "Plugins/App/Persistence/Session/SessionModel.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class PersistentSessionContainer;
class WeaponConfig;

// The running session's save: score, place, weapons and ammunition. Every change schedules a
// write; Saving comes right before each one, so the reporter can copy in its latest values.
class PersistentSessionPresenter : public engine::Behaviour {
public:
    explicit PersistentSessionPresenter(PersistentSessionContainer* container) : _container(container) {}

    engine::Event<>& Saving() { return _saving; }

    void OnScoreChanged(std::int64_t score);
    void OnPositionChanged(const Vector3Value& position, const Vector3Value& cameraRotation);
    void OnWeaponChanged(const WeaponConfig& weapon, int ammo);
    void OnEquippedWeaponChanged(int index);
    // The place and score are cleared, so the next start begins fresh; weapons stay.
    void OnSessionEnded();

    std::int64_t Score() const;
    const std::vector<SessionModel::Weapon>& Ammos() const;
    int EquippedWeaponIndex() const;
    bool TryGetPosition(Vector3Value& position, Vector3Value& cameraRotation) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SessionModel& Model() const;

    PersistentSessionContainer* _container;
    engine::Event<> _saving;
    engine::SubscriptionId _onSaving;
};

}  // namespace game
