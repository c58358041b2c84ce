/*
 * Writes the combo multiplier and a postfix into a text. It refreshes on combo kill events, and
 * also on enable and start, so changes missed while disabled are picked up. With no kills only the
 * text's visibility changes; its old content stays until the next combo.
 */
#include "Plugins/App/UI/Multikill/ComboMultiplierView.h"

#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Text.h"

#include <charconv>

namespace game {

ComboMultiplierView::ComboMultiplierView(engine::Text* text, std::string postfix)
    : _postfix(std::move(postfix)), _text(text) {
    if (text == nullptr) throw engine::ArgumentNullException("text");
    _stringBuilder.reserve(_postfix.size() + 24);
}

void ComboMultiplierView::Awake() {
    ValidationExtensions::RequireAnywhere(this, _counter);
}

void ComboMultiplierView::OnEnable() {
    _onComboKillsChanged =
        _counter->ComboKillsChanged().Subscribe([this](SessionScoreCounter&) { Refresh(); }, this);
    Refresh();
}

void ComboMultiplierView::OnDisable() {
    _counter->ComboKillsChanged().Unsubscribe(_onComboKillsChanged);
}

void ComboMultiplierView::Start() {
    Refresh();
}

void ComboMultiplierView::Refresh() {
    if (_counter->ComboKills() <= 0) {
        _text->SetEnabled(false);
        return;
    }
    // The shortest digits that read back as the same float: 1.5 reads "1.5", 2 reads "2".
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, _counter->ComboMultiplier());
    // `to_chars` adds no terminating zero, so the end of the digits comes from the returned
    // pointer.
    _stringBuilder.assign(digits, written.ptr);
    _stringBuilder += _postfix;
    _text->SetText(_stringBuilder);
    // Shown only after the new text is set, so the previous combo's value does not reappear.
    _text->SetEnabled(true);
}

}  // namespace game
