/*
 * Shows a money counter as prefixed text, either at once or counting towards the new amount. Awake
 * picks the counter by type; change events then only set a target, and Update moves the shown
 * amount and picks the colour. Snapping refreshes skip the counting. Both routes end in Show,
 * which rewrites the text only when the number differs.
 */
#include "Plugins/App/UI/MoneyCounterView.h"

#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/UI/Formatting/DesignerFormat.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"

namespace game {

MoneyCounterView::MoneyCounterView(engine::Text* textUI, Settings settings)
    : _settings(std::move(settings)), _textUI(textUI) {
    // Leaves 24 characters after the prefix, enough for the 20 of the longest 64-bit number.
    _stringBuilder.reserve(_settings.prefix.size() + 24);
}

void MoneyCounterView::Awake() {
    switch (_settings.type) {
        case Type::Session: {
            SessionMoneyCounter* counter = nullptr;
            ValidationExtensions::RequireAnywhere(this, counter);
            _moneyCounter = counter;
            break;
        }
        case Type::Persistent: {
            PersistentMoneyCounter* counter = nullptr;
            ValidationExtensions::RequireAnywhere(this, counter);
            _moneyCounter = counter;
            break;
        }
        default:
            throw engine::ArgumentOutOfRangeException("_type");
    }
    // Has to precede the refresh below, which writes to the text.
    if (_textUI == nullptr) throw engine::ArgumentNullException("textUI");
    Refresh(true);
}

void MoneyCounterView::OnEnable() {
    // Changes made while disabled were not heard, so the current amount is shown at once instead
    // of being counted up to.
    Refresh(true);
    _onMoneyChanged = _moneyCounter->SubscribeMoneyChanged([this] { Refresh(false); }, this);
}

void MoneyCounterView::OnDisable() {
    _moneyCounter->UnsubscribeMoneyChanged(_onMoneyChanged);
}

void MoneyCounterView::Start() {
    Refresh(true);
}

void MoneyCounterView::Refresh(bool snap) {
    if (snap || !_settings.smooth) {
        _currentMoney.Snap(_moneyCounter->CurrentMoney());
        Show(_currentMoney.Shown());
        return;
    }
    // A change during a count only moves the target; the count goes on from the amount now shown.
    _currentMoney.SetTarget(_moneyCounter->CurrentMoney());
}

void MoneyCounterView::Update() {
    if (!_currentMoney.HasTarget()) return;
    // The speed is read again each frame from the distance left. With the default curve, 500 to go
    // gives 1200 per second, so a 0.02 second frame moves 24.
    const double step = static_cast<double>(_settings.speedOverDifference.Evaluate(
                            static_cast<float>(_currentMoney.Distance()))) *
                        GetWorld().GetTime().DeltaTime();
    switch (_currentMoney.Advance(step)) {
        case MoneyCountUp::Trend::Up:
            _textUI->SetColor(_settings.increaseColor);
            break;
        case MoneyCountUp::Trend::Down:
            _textUI->SetColor(_settings.decreaseColor);
            break;
        // Reached on arrival, which also clears the target, so later frames return early until the
        // next change.
        case MoneyCountUp::Trend::Steady:
            _textUI->SetColor(_settings.normalColor);
            break;
    }
    Show(_currentMoney.Shown());
}

void MoneyCounterView::Show(std::int64_t money) {
    // Empty before the first call, so an amount of 0 is still written once.
    if (_lastShownMoney == money) return;
    _lastShownMoney = money;
    _stringBuilder.assign(_settings.prefix);
    AppendInteger(_stringBuilder, money);
    _textUI->SetText(_stringBuilder);
}

}  // namespace game
