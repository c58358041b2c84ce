/*
 * Shows the session score as text, building prefix and number in one reused string. It listens for
 * score changes only while enabled, and redraws on each change as well as at Awake, enable and
 * Start.
 */
#include "Plugins/App/UI/ScoreCounterView.h"

#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/UI/Formatting/DesignerFormat.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Text.h"

namespace game {

ScoreCounterView::ScoreCounterView(engine::Text* textUI, std::string prefix)
    : _prefix(std::move(prefix)), _textUI(textUI) {
    if (textUI == nullptr) throw engine::ArgumentNullException("textUI");
    // A 64-bit integer takes at most 20 characters with its sign, so plain digits fit without
    // reallocating.
    _stringBuilder.reserve(_prefix.size() + 24);
}

void ScoreCounterView::Awake() {
    ValidationExtensions::RequireAnywhere(this, _scoreCounter);
    Refresh();
}

void ScoreCounterView::OnEnable() {
    _onScoreChanged =
        _scoreCounter->ScoresChanged().Subscribe([this](SessionScoreCounter&) { Refresh(); }, this);
    // Catches up on changes raised while the view was unsubscribed.
    Refresh();
}

void ScoreCounterView::OnDisable() {
    _scoreCounter->ScoresChanged().Unsubscribe(_onScoreChanged);
}

void ScoreCounterView::Start() {
    Refresh();
}

void ScoreCounterView::Refresh() {
    _stringBuilder.assign(_prefix);
    AppendInteger(_stringBuilder, _scoreCounter->CurrentScore());
    _textUI->SetText(_stringBuilder);
}

}  // namespace game
