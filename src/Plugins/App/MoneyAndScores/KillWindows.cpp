/*
 * Counts kills in two windows that run side by side. CountKill restarts both timers; Advance moves
 * them on and reports in a Step what ended. An empty timer means its window is shut, and Advance
 * then leaves it alone.
 */
#include "Plugins/App/MoneyAndScores/KillWindows.h"

#include <algorithm>

namespace game {

namespace {
// Frame times are floats: 0.1 s five times is not quite 0.5 s.
constexpr double kTimeTolerance = 1e-5;
// Reserved up front, so the list grows only beyond 16 different pairs of target and damage type.
constexpr std::size_t kExpectedRewardKinds = 16;
}  // namespace

KillWindows::KillWindows(const ScoreCounterConfig& config) : _config(config) {
    _rewards.reserve(kExpectedRewardKinds);
}

void KillWindows::CountKill(RewardKey key) {
    _comboTimer = 0.0;
    _multiKillTimer = 0.0;
    ++_comboKills;
    const auto found =
        std::find_if(_rewards.begin(), _rewards.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != _rewards.end())
        ++found->second;
    else
        _rewards.emplace_back(key, 1);
    ++_multiKills;
}

KillWindows::Step KillWindows::Advance(float deltaTime) {
    Step step;
    if (_comboTimer) {
        *_comboTimer += deltaTime;
        // Ends on reaching the limit, while the multi-kill window has to pass it: with both limits
        // at 0.5 s, a timer at 0.5 ends only the combo.
        if (*_comboTimer >= _config.ComboTime - kTimeTolerance) {
            _comboTimer.reset();
            step.comboEnded = _comboKills != 0;
            _comboKills = 0;
        }
    }
    if (_multiKillTimer) {
        *_multiKillTimer += deltaTime;
        if (*_multiKillTimer > _config.MultiKillTime + kTimeTolerance) {
            step.multiKillClosed = true;
            // Worked out before the counts are cleared. The combo went first, so if it ended in
            // this step the multiplier is looked up for 0 kills.
            step.payout = MultiKillScore() * ComboMultiplier();
            _multiKillTimer.reset();
            if (_multiKills != 0) {
                _rewards.clear();
                _multiKills = 0;
                step.multiKillsCleared = true;
            }
        }
    }
    return step;
}

float KillWindows::ComboMultiplier() const {
    float multiplier = 1.0f;
    return _config.TryGetComboMultiplier(_comboKills, multiplier) ? multiplier : 1.0f;
}

double KillWindows::MultiKillScore() const {
    float whole = 0.0f;
    // A table entry replaces the sum. Without one, two kills at 100 and one at 50 give 250.
    if (_config.TryGetMultiKillScore(_multiKills, whole)) return whole;
    double sum = 0.0;
    for (const auto& [key, count] : _rewards)
        sum += static_cast<double>(_config.GetReward(key.first, key.second)) * count;
    return sum;
}

}  // namespace game
