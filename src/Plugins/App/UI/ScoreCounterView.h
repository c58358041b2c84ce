/*
 * Declares a label bound to a text element given at construction and a score counter found at
 * Awake.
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

// The session's score after a prefix, rewritten on every change.
class ScoreCounterView : public engine::Behaviour {
public:
    ScoreCounterView(engine::Text* textUI, std::string prefix = {});

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Refresh();

    std::string _prefix;
    engine::Text* _textUI;
    // Set by OnEnable and handed back in OnDisable to end that subscription.
    engine::SubscriptionId _onScoreChanged;
    SessionScoreCounter* _scoreCounter = nullptr;
    // Kept between refreshes so its capacity is reused.
    std::string _stringBuilder;
};

}  // namespace game
