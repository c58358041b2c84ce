/*
 * Writes the pending multi-kill score into a text when the counter's multi-kill count changes, and
 * hides the text once the combo count reaches zero. The two subscriptions live from OnEnable to
 * OnDisable and need the counter found in Awake.
 */
#include "Plugins/App/UI/Multikill/MultikillScoreView.h"

#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/UI/Formatting/DesignerFormat.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Text.h"

#include <cmath>

namespace game {

MultikillScoreView::MultikillScoreView(engine::Text* text, std::string format)
    : _format(std::move(format)), _text(text) {
    if (text == nullptr) throw engine::ArgumentNullException("text");
    // Room for the pattern and an ordinary number, 30 characters for the default one, so that
    // refilling the buffer seldom allocates.
    _stringBuilder.reserve(_format.size() + 24);
}

void MultikillScoreView::Awake() {
    ValidationExtensions::RequireAnywhere(this, _counter);
}

void MultikillScoreView::OnEnable() {
    _text->SetEnabled(false);
    _onComboKillsChanged = _counter->ComboKillsChanged().Subscribe(
        [this](SessionScoreCounter& counter) {
            if (counter.ComboKills() == 0) _text->SetEnabled(false);
        },
        this);
    _onMultiKillsChanged = _counter->MultiKillsChanged().Subscribe(
        [this](SessionScoreCounter& counter) {
            // The multi-kill count dropping to zero leaves the last payout on screen; only the end
            // of the combo hides it.
            if (counter.MultiKills() == 0) return;
            _stringBuilder.clear();
            // Rounding down first keeps the pattern from showing more than was scored: 149.9 reads
            // as 149, not 150.
            AppendDesignerFormat(_stringBuilder, _format, std::floor(counter.MultiKillScore()));
            _text->SetText(_stringBuilder);
            _text->SetEnabled(true);
        },
        this);
}

void MultikillScoreView::OnDisable() {
    _counter->ComboKillsChanged().Unsubscribe(_onComboKillsChanged);
    _counter->MultiKillsChanged().Unsubscribe(_onMultiKillsChanged);
}

void MultikillScoreView::Start() {
    _text->SetEnabled(false);
}

}  // namespace game
