#pragma once

#include "Plugins/Persistence/Serialization/Vector3Value.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterArsenal;
class GameMode;
class PersistentSessionPresenter;
class Player;
class RuntimeGameMode;
class Session;
class SessionScoreCounter;

// Restores a session cut short (place, camera, score, weapons and ammunition) in the mode it
// belongs to, and records them as play goes on. Once the session has ended it records nothing,
// so leaving the scene cannot make the ended session resumable again. Saved values the scene
// cannot take are skipped with a warning.
class PersistentSessionReporter : public engine::Behaviour {
public:
    PersistentSessionReporter(const GameMode* requiredGameMode, engine::Transform* camera,
                              float playerMinPositionWriteInterval = 5.0f);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadProgress();
    void RecordPosition();
    void RecordAll();
    void OnSessionEnded();
    void Unsubscribe();

    float _playerMinPositionWriteInterval;
    const GameMode* _requiredGameMode;
    engine::Transform* _camera;
    float _playerLastPositionWriteTimer = 0.0f;
    bool _recording = false;
    CharacterArsenal* _characterArsenal = nullptr;
    Player* _player = nullptr;
    PersistentSessionPresenter* _presenter = nullptr;
    RuntimeGameMode* _runtimeGameMode = nullptr;
    SessionScoreCounter* _scoreCounter = nullptr;
    Session* _session = nullptr;
    engine::SubscriptionId _onScore, _onSaving, _onEnded, _onProjectiles, _onEquipped;
};

}  // namespace game
