#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class IScoreAchievementStrategy;
class PersistentScoreCounter;
class SceneLoader;
class SessionScoreCounter;

// One play of the game scene. Ending it offers the score to the achievement strategy on its
// object, tells the listeners and leaves for the scene of the SceneLoader on its object.
class Session : public engine::Behaviour {
public:
    // Once: a second call does nothing.
    void End();
    bool IsPlaying() const { return _isPlaying; }

    engine::Event<>& Ended() { return _ended; }

protected:
    void Awake() override;

private:
    IScoreAchievementStrategy* _achievementStrategy = nullptr;
    SceneLoader* _loader = nullptr;
    PersistentScoreCounter* _persistentScoreCounter = nullptr;
    SessionScoreCounter* _sessionScoreCounter = nullptr;
    bool _isPlaying = true;
    engine::Event<> _ended;
};

}  // namespace game
