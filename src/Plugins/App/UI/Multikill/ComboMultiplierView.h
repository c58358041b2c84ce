/*
 * Declares a text view driven by combo kill events, which it hears only between OnEnable and
 * OnDisable.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class SessionScoreCounter;

// The running combo's multiplier ("1.5X"); hidden with no combo.
class ComboMultiplierView : public engine::Behaviour {
public:
    explicit ComboMultiplierView(engine::Text* text, std::string postfix = "X");

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Refresh();

    std::string _postfix;
    engine::Text* _text;
    // Null until Awake looks it up; the other overrides use it unchecked.
    SessionScoreCounter* _counter = nullptr;
    engine::SubscriptionId _onComboKillsChanged;
    // Kept between refreshes so its storage is reused.
    std::string _stringBuilder;
};

}  // namespace game
