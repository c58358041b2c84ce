#pragma once

#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyed_EventHandler.h"
#include "Plugins/App/MoneyAndScores/KillWindows.h"
#include "Plugins/App/MoneyAndScores/PlayerKillFilter.h"
#include "Plugins/App/MoneyAndScores/Types/EquivalentDamageType.h"

#include "Engine/Core/Event.h"

#include <cstdint>
#include <vector>

namespace game {

// The session's score: the player's kills counted into the multi-kill and combo windows and paid
// when a multi-kill window closes. Needs an IInitialScoreProvider on its object for the score it
// starts from. Frozen, it ignores kills and refuses score.
class SessionScoreCounter : public HittableDestroyed_EventHandler {
public:
    using CounterEvent = engine::Event<SessionScoreCounter&>;
    using RewardEvent = engine::Event<SessionScoreCounter&, TargetType, DamageType>;

    // The config must outlive the counter.
    SessionScoreCounter(const ScoreCounterConfig* config, HittableDestroyedEventBus* destroyedBroadcast,
                        std::vector<EquivalentDamageType> equivalentDamageTypes = {});

    const ScoreCounterConfig& Config() const { return _windows.Config(); }
    bool IsFrozen() const { return _isFrozen; }
    void Freeze() { _isFrozen = true; }
    void Unfreeze() { _isFrozen = false; }

    std::int64_t CurrentScore() const { return _currentScore; }
    // Restores a score (a resumed session): raises ScoresChanged.
    void SetCurrentScore(std::int64_t score);
    // Adds the score rounded down; throws InvalidOperationException "Frozen." while frozen.
    void AddScore(float score);

    int ComboKills() const { return _windows.ComboKills(); }
    int MultiKills() const { return _windows.MultiKills(); }
    float ComboMultiplier() const { return _windows.ComboMultiplier(); }
    float MultiKillScore() const { return static_cast<float>(_windows.MultiKillScore()); }
    float GetReward(TargetType target, DamageType damage) const { return Config().GetReward(target, damage); }

    CounterEvent& ComboKillsChanged() { return _comboKillsChanged; }
    CounterEvent& ScoresChanged() { return _scoresChanged; }
    engine::Event<>& MadeComboKill() { return _madeComboKill; }
    RewardEvent& AddedReward() { return _addedReward; }
    CounterEvent& MultiKillsChanged() { return _multiKillsChanged; }

protected:
    void Start() override;
    void Update() override;
    void HandleHittableDestroyedEvent(const HittableDestroyEventArgs& args) override;

private:
    void AddScore(double score);

    std::vector<EquivalentDamageType> _equivalentDamageTypes;
    CounterEvent _comboKillsChanged;
    bool _isFrozen = false;
    CounterEvent _scoresChanged;
    engine::Event<> _madeComboKill;
    RewardEvent _addedReward;
    CounterEvent _multiKillsChanged;
    std::int64_t _currentScore = 0;
    KillWindows _windows;
    PlayerKillFilter _players{*this};
};

}  // namespace game
