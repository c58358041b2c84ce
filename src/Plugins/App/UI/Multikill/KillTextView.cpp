/*
 * Keeps a text in step with the session's score counter: a reward sets and shows the caption that
 * KillCaption picks, and a combo count of zero hides it again. OnEnable uses the counter that
 * Awake looks up, so Awake has to come first.
 */
#include "Plugins/App/UI/Multikill/KillTextView.h"

#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Text.h"

namespace game {

KillTextView::KillTextView(engine::Text* text, KillCaption captions)
    : _captions(std::move(captions)), _text(text) {
    if (text == nullptr) throw engine::ArgumentNullException("text");
}

void KillTextView::Awake() {
    ValidationExtensions::RequireAnywhere(this, _counter);
}

void KillTextView::OnEnable() {
    // Changes made while this view was disabled went unheard, so a caption left from before could
    // be out of date.
    _text->SetEnabled(false);
    _onComboCountChanged = _counter->ComboKillsChanged().Subscribe(
        [this](SessionScoreCounter& counter) {
            if (counter.ComboKills() == 0) _text->SetEnabled(false);
        },
        this);
    _onAddedReward = _counter->AddedReward().Subscribe(
        [this](SessionScoreCounter& counter, TargetType target, DamageType damage) {
            // The combo size is read when the reward arrives, so the caption follows whatever
            // count the counter holds at that moment.
            _text->SetText(_captions.For(counter.ComboKills(), target, damage));
            _text->SetEnabled(true);
        },
        this);
}

void KillTextView::OnDisable() {
    _counter->ComboKillsChanged().Unsubscribe(_onComboCountChanged);
    _counter->AddedReward().Unsubscribe(_onAddedReward);
}

void KillTextView::Start() {
    _text->SetEnabled(false);
}

}  // namespace game
