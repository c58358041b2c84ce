/*
 * Turns destroyed-target events into a running score. A kill only feeds the kill windows and
 * raises the change events; the score moves later, when Update advances the windows and a
 * multi-kill window closes with a payout. Start seeds the score from the initial provider, which
 * is handed the persistent counter. Freezing drops kills and payouts, while Update keeps advancing
 * the windows.
 */
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"

#include "Plugins/App/MoneyAndScores/IInitialScoreProvider.h"
#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"
#include "Plugins/App/MoneyAndScores/Types/ScoreMath.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

namespace game {

namespace {
// Runs inside the member initialisers, so a null config throws before _windows is built from it.
const ScoreCounterConfig& Required(const ScoreCounterConfig* config) {
    if (config == nullptr) throw engine::ArgumentNullException("config");
    return *config;
}
}  // namespace

SessionScoreCounter::SessionScoreCounter(const ScoreCounterConfig* config,
                                         HittableDestroyedEventBus* destroyedBroadcast,
                                         std::vector<EquivalentDamageType> equivalentDamageTypes)
    : HittableDestroyed_EventHandler(destroyedBroadcast),
      _equivalentDamageTypes(std::move(equivalentDamageTypes)),
      _windows(Required(config)) {}

void SessionScoreCounter::Start() {
    _players.Player();
    PersistentScoreCounter* persistent = nullptr;
    SceneCache::RequireAnywhereCached(this, persistent);
    IInitialScoreProvider* initial = nullptr;
    ValidationExtensions::Require(this, initial);
    SetCurrentScore(initial->GetInitialScore(*persistent));
}

void SessionScoreCounter::SetCurrentScore(std::int64_t score) {
    _currentScore = score;
    _scoresChanged.Raise(*this);
}

void SessionScoreCounter::AddScore(float score) {
    AddScore(static_cast<double>(score));
}

void SessionScoreCounter::AddScore(double score) {
    if (_isFrozen) throw engine::InvalidOperationException("Frozen.");
    // Floor rounds towards minus infinity and Add saturates: 12.9 adds 12, and -0.5 takes away 1.
    _currentScore = ScoreMath::Add(_currentScore, ScoreMath::Floor(score));
    _scoresChanged.Raise(*this);
}

void SessionScoreCounter::HandleHittableDestroyedEvent(const HittableDestroyEventArgs& args) {
    if (_isFrozen || !_players.IsPlayersKill(args)) return;
    // Converted before it becomes the key, so the count and the reward event both carry the
    // equivalent type.
    const KillWindows::RewardKey key{
        args.TargetType, EquivalentDamageType::Convert(_equivalentDamageTypes, args.DangerArgs.DamageType)};
    _windows.CountKill(key);
    // The kill is counted before any event goes out, so handlers that read the counter see the
    // windows with it included.
    _comboKillsChanged.Raise(*this);
    _multiKillsChanged.Raise(*this);
    _addedReward.Raise(*this, key.first, key.second);
    _madeComboKill.Raise();
}

void SessionScoreCounter::Update() {
    const KillWindows::Step step = _windows.Advance(GetWorld().GetTime().DeltaTime());
    if (step.comboEnded) _comboKillsChanged.Raise(*this);
    // AddScore throws while frozen, so the check has to come first; the payout of a window that
    // closes during a freeze is not added.
    if (step.multiKillClosed && !_isFrozen) AddScore(step.payout);
    if (step.multiKillsCleared) _multiKillsChanged.Raise(*this);
}

}  // namespace game
