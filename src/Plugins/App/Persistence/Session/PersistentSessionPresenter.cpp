/*
 * Edits the session model in place and asks the container to save after each change. While
 * enabled, it passes the container's saving signal on to its own listeners, who can put their
 * latest values into the model through the same methods. Awake rejects a null container, so the
 * other methods use it unchecked.
 */
#include "Plugins/App/Persistence/Session/PersistentSessionPresenter.h"

#include "Plugins/App/Persistence/Session/PersistentSessionContainer.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Core/Errors.h"

namespace game {

void PersistentSessionPresenter::Awake() {
    if (_container == nullptr) throw engine::ArgumentNullException("_container");
}

void PersistentSessionPresenter::OnEnable() {
    _onSaving = _container->Saving().Subscribe([this] { _saving.Raise(); }, this);
}

void PersistentSessionPresenter::OnDisable() {
    _container->Saving().Unsubscribe(_onSaving);
}

SessionModel& PersistentSessionPresenter::Model() const {
    return _container->Model();
}

void PersistentSessionPresenter::OnScoreChanged(std::int64_t score) {
    Model().Score = score;
    _container->SaveChanges();
}

void PersistentSessionPresenter::OnPositionChanged(const Vector3Value& position,
                                                   const Vector3Value& cameraRotation) {
    SessionModel& model = Model();
    model.Position = position;
    model.CameraRotation = cameraRotation;
    // Until this is set, TryGetPosition reports no place, and the reporter then leaves the stored
    // score alone as well.
    model.PositionIsValid = true;
    _container->SaveChanges();
}

void PersistentSessionPresenter::OnWeaponChanged(const WeaponConfig& weapon, int ammo) {
    std::vector<SessionModel::Weapon>& weapons = Model().Weapons;
    auto entry = std::find_if(weapons.begin(), weapons.end(),
                              [&](const SessionModel::Weapon& w) { return w.WeaponId == weapon.Id(); });
    // Keeps one entry per weapon id: a known weapon has its ammunition overwritten, a new one is
    // appended.
    if (entry != weapons.end()) {
        entry->Ammo = ammo;
    } else {
        weapons.push_back({weapon.Id(), ammo});
    }
    _container->SaveChanges();
}

void PersistentSessionPresenter::OnEquippedWeaponChanged(int index) {
    Model().EquippedWeaponIndex = index;
    _container->SaveChanges();
}

void PersistentSessionPresenter::OnSessionEnded() {
    // Reset leaves the equipped index alone too, so the next load still finds it.
    Model().Reset();
    _container->SaveChanges();
}

std::int64_t PersistentSessionPresenter::Score() const {
    return Model().Score;
}
// Refers to the live list: OnWeaponChanged may append to it, which invalidates iterators, so it
// must not run while a caller loops over this.
const std::vector<SessionModel::Weapon>& PersistentSessionPresenter::Ammos() const {
    return Model().Weapons;
}
int PersistentSessionPresenter::EquippedWeaponIndex() const {
    return Model().EquippedWeaponIndex;
}

bool PersistentSessionPresenter::TryGetPosition(Vector3Value& position, Vector3Value& cameraRotation) const {
    const SessionModel& model = Model();
    // Both outputs are written either way, with default values when no place is saved, so callers
    // must go by the result.
    position = model.PositionIsValid ? model.Position : Vector3Value{};
    cameraRotation = model.PositionIsValid ? model.CameraRotation : Vector3Value{};
    return model.PositionIsValid;
}

}  // namespace game
