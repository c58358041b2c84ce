/*
 * Carries a play session between the scene and its save. Start restores the stored values and then
 * subscribes; from there on score, ammunition and equipped weapon are recorded as their events
 * arrive, the place on a timer, and everything once more when the presenter signals a save. The
 * _recording flag gates the timer and the full recording, and is cleared for good when the session
 * ends. In a mode other than the required one the component disables itself before loading or
 * subscribing.
 */
#include "Plugins/App/Persistence/Session/PersistentSessionReporter.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Loader/Session.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/Persistence/Session/PersistentSessionPresenter.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/App/Weapons/WeaponConfig.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"

#include <cmath>

namespace game {
namespace {

Vector3Value ToValue(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToVector(const Vector3Value& v) {
    return {v.x, v.y, v.z};
}
// Applied on both ways, before a place is stored and after it is read, so a NaN or infinite
// component reaches neither the save nor the transforms.
bool IsFinite(const Vector3Value& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

PersistentSessionReporter::PersistentSessionReporter(const GameMode* requiredGameMode,
                                                     engine::Transform* camera,
                                                     float playerMinPositionWriteInterval)
    : _playerMinPositionWriteInterval(playerMinPositionWriteInterval),
      _requiredGameMode(requiredGameMode),
      _camera(camera) {}

void PersistentSessionReporter::Awake() {
    SceneCache::RequireAnywhereCached(this, _presenter);
    SceneCache::RequireAnywhereCached(this, _scoreCounter);
    SceneCache::RequireAnywhereCached(this, _player);
    SceneCache::RequireAnywhereCached(this, _session);
    SceneCache::RequireAnywhereCached(this, _runtimeGameMode);
    SceneCache::RequireAnywhereCached(this, _characterArsenal);
}

void PersistentSessionReporter::Start() {
    // Modes are compared by address, so the required mode must be the very object the runtime mode
    // refers to, not an equal copy.
    if (&_runtimeGameMode->Mode() != _requiredGameMode) {
        SetEnabled(false);
        return;
    }
    // Must precede the subscriptions. Loading sets the score, ammunition and equipped index
    // itself; with the handlers attached, those changes could be written back halfway through,
    // into the same weapon list that the load is looping over.
    LoadProgress();
    _recording = true;
    _onScore = _scoreCounter->ScoresChanged().Subscribe(
        [this](auto&&...) { _presenter->OnScoreChanged(_scoreCounter->CurrentScore()); }, this);
    _onSaving = _presenter->Saving().Subscribe([this] { RecordAll(); }, this);
    _onEnded = _session->Ended().Subscribe([this] { OnSessionEnded(); }, this);
    _onProjectiles = _characterArsenal->ProjectileCountChanged().Subscribe(
        [this](CharacterArsenal& arsenal, const WeaponConfig& config) {
            _presenter->OnWeaponChanged(config, arsenal.GetProjectilesCount(config));
        },
        this);
    _onEquipped = _characterArsenal->EquippedWeaponUpdated().Subscribe(
        [this](CharacterArsenal& arsenal) {
            _presenter->OnEquippedWeaponChanged(arsenal.EquippedWeaponIndex());
        },
        this);
}

void PersistentSessionReporter::LoadProgress() {
    Vector3Value position;
    Vector3Value rotation;
    // A saved place also marks a session that was cut short. If its numbers are unusable only the
    // move is skipped and the score is still restored; with no place at all, the score stays as it
    // is.
    if (_presenter->TryGetPosition(position, rotation)) {
        if (IsFinite(position) && IsFinite(rotation)) {
            engine::Transform& body = _player->GetCharacter().GetTransform();
            body.SetPosition(ToVector(position));
            // Speed the body already had would carry it away from the restored place.
            if (auto* rigidbody = body.GetGameObject().GetComponent<engine::Rigidbody>()) {
                rigidbody->SetVelocity(glm::vec3(0.0f));
            }
            if (_camera != nullptr) _camera->SetRotation(engine::Euler(rotation.x, rotation.y, rotation.z));
        } else {
            engine::log::Warning(Name(), "SAVE: found invalid position");
        }
        // The mode has seeded the score; only a session cut short carries its own.
        _scoreCounter->SetCurrentScore(_presenter->Score());
    }
    const std::vector<Weapon*>& weapons = _characterArsenal->Weapons();
    // Runs even without a saved place, because ending a session keeps its weapons. Bad entries are
    // skipped one by one, so the rest still load.
    for (const SessionModel::Weapon& stored : _presenter->Ammos()) {
        const auto weapon = std::find_if(weapons.begin(), weapons.end(), [&](const Weapon* w) {
            return w->Config().Id() == stored.WeaponId;
        });
        if (weapon == weapons.end()) {
            engine::log::Warning(Name(), "SAVE: found invalid weapon ID={}", stored.WeaponId);
            continue;
        }
        // Zero is valid: the weapon comes back owned but empty.
        if (stored.Ammo < 0) {
            engine::log::Warning(Name(), "SAVE: found invalid ammo={} for weapon ID={}", stored.Ammo,
                                 stored.WeaponId);
            continue;
        }
        const WeaponConfig& config = (*weapon)->Config();
        _characterArsenal->AddOwnedWeapon(config);
        _characterArsenal->SetProjectilesCount(config, stored.Ammo, true);
    }
    const int index = _presenter->EquippedWeaponIndex();
    // With a count of 3, indexes 0 to 2 are accepted; -1 or 3 only warns and leaves the current
    // choice.
    if (index >= 0 && index < _characterArsenal->WeaponsCount()) {
        _characterArsenal->SetEquippedWeaponIndex(index);
    } else {
        engine::log::Warning(Name(), "SAVE: found invalid weapon index={}", index);
    }
}

// Real time: a slowed-down game still keeps its place every few seconds.
void PersistentSessionReporter::Update() {
    if (!_recording) return;
    _playerLastPositionWriteTimer += GetWorld().GetTime().UnscaledDeltaTime();
    if (_playerLastPositionWriteTimer < _playerMinPositionWriteInterval) return;
    // Starts again from zero and drops the overshoot: with an interval of 5, a frame that reaches
    // 5.2 writes once and the next wait is a full 5 seconds.
    _playerLastPositionWriteTimer = 0.0f;
    RecordPosition();
}

void PersistentSessionReporter::RecordPosition() {
    const Vector3Value position = ToValue(_player->GetCharacter().GetTransform().Position());
    const Vector3Value rotation =
        _camera != nullptr ? ToValue(engine::EulerAngles(_camera->Rotation())) : Vector3Value{};
    // An unusable place is dropped, so the last good one stays in the model.
    if (IsFinite(position) && IsFinite(rotation)) _presenter->OnPositionChanged(position, rotation);
}

// Runs on the presenter's Saving event, which brings in what has changed since the last timer
// write, such as the place.
void PersistentSessionReporter::RecordAll() {
    if (!_recording) return;
    _presenter->OnScoreChanged(_scoreCounter->CurrentScore());
    RecordPosition();
    for (const Weapon* weapon : _characterArsenal->Weapons()) {
        const WeaponConfig& config = weapon->Config();
        // Loading makes each stored weapon it recognises an owned one, so recording an unowned
        // weapon here would hand it to the player on the next load.
        if (_characterArsenal->OwnsWeapon(config)) {
            _presenter->OnWeaponChanged(config, _characterArsenal->GetProjectilesCount(config));
        }
    }
    _presenter->OnEquippedWeaponChanged(_characterArsenal->EquippedWeaponIndex());
}

void PersistentSessionReporter::OnSessionEnded() {
    // Recording stops before the presenter resets the model. The reset asks for a save, and a
    // RecordAll triggered by that save would store the place again and mark it valid.
    _recording = false;
    Unsubscribe();
    _presenter->OnSessionEnded();
}

// Runs at the session's end and again on destruction, and also after Start stopped early with no
// subscription made, so the ids passed here may match nothing. The null checks cover collaborators
// that were not found.
void PersistentSessionReporter::Unsubscribe() {
    if (_scoreCounter != nullptr) _scoreCounter->ScoresChanged().Unsubscribe(_onScore);
    if (_presenter != nullptr) _presenter->Saving().Unsubscribe(_onSaving);
    if (_session != nullptr) _session->Ended().Unsubscribe(_onEnded);
    if (_characterArsenal != nullptr) {
        _characterArsenal->ProjectileCountChanged().Unsubscribe(_onProjectiles);
        _characterArsenal->EquippedWeaponUpdated().Unsubscribe(_onEquipped);
    }
}

void PersistentSessionReporter::OnDestroy() {
    Unsubscribe();
}

}  // namespace game
