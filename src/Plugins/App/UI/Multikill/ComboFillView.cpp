/*
 * Animates a ring from the session's combo kills. Kill events go through Refresh, which picks the
 * plain or glowing image and sets the target fill; Update then moves the current fill towards it
 * and writes it to the active image. An empty current fill means "jump to the target on the next
 * frame", which is how enabling, starting and losing the combo skip the animation.
 */
#include "Plugins/App/UI/Multikill/ComboFillView.h"

#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/UI/Multikill/ComboFill.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"

namespace game {

ComboFillView::ComboFillView(engine::Image* back, engine::Image* circle, engine::Image* glowingCircle,
                             float fillSpeed)
    : _back(back), _circle(circle), _glowingCircle(glowingCircle), _fillSpeed(fillSpeed) {
    if (back == nullptr) throw engine::ArgumentNullException("back");
    if (circle == nullptr) throw engine::ArgumentNullException("circle");
    if (glowingCircle == nullptr) throw engine::ArgumentNullException("glowingCircle");
}

void ComboFillView::Awake() {
    ValidationExtensions::RequireAnywhere(this, _counter);
    for (const ScoreComboTypes& combo : _counter->Config().ComboScores)
        _thresholds.push_back(combo.killStreak);
    // Refresh reads the first threshold without a check, so an empty table is refused here.
    if (_thresholds.empty())
        throw engine::ArgumentException("The combo table must hold at least one threshold.", "ComboScores");
}

void ComboFillView::OnEnable() {
    _onComboKillsChanged =
        _counter->ComboKillsChanged().Subscribe([this](SessionScoreCounter&) { Refresh(); }, this);
    _currentFill.reset();
    Refresh();
}

void ComboFillView::OnDisable() {
    _counter->ComboKillsChanged().Unsubscribe(_onComboKillsChanged);
}

void ComboFillView::Start() {
    _currentFill.reset();
    Refresh();
}

void ComboFillView::Refresh() {
    const int kills = _counter->ComboKills();
    // Reaching the first threshold exactly already counts: with a first streak of 3, the third
    // kill brings up the glowing ring.
    const bool glowing = kills >= _thresholds.front();
    _circle->SetEnabled(!glowing);
    _glowingCircle->SetEnabled(glowing);
    _activeImage = glowing ? _glowingCircle : _circle;
    _targetFill = ComboFill::Target(kills, _thresholds);
    // The combo ended, so the ring drops to 0 on the next update rather than running round to it.
    if (kills == 0) _currentFill.reset();
}

void ComboFillView::Update() {
    if (!_currentFill) {
        _currentFill = _targetFill;
    } else {
        _currentFill =
            ComboFill::Advance(*_currentFill, _targetFill, _fillSpeed * GetWorld().GetTime().DeltaTime());
    }
    // Compared with what the ring shows: a frame that moved nothing writes nothing.
    if (!ComboFill::Same(_activeImage->FillAmount(), *_currentFill))
        _activeImage->SetFillAmount(*_currentFill);
    // The background stays while there is a combo or the ring is still moving.
    _back->SetEnabled(_counter->ComboKills() > 0 || !ComboFill::Same(*_currentFill, _targetFill));
}

}  // namespace game
