#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class SessionScoreCounter;

// What the open multi-kill window will pay before the combo's multiplier, in the designer's
// pattern ("+{0:0}"); hidden from the start and when the combo runs out.
class MultikillScoreView : public engine::Behaviour {
public:
    explicit MultikillScoreView(engine::Text* text, std::string format = "+{0:0}");

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    std::string _format;
    engine::Text* _text;
    SessionScoreCounter* _counter = nullptr;
    engine::SubscriptionId _onComboKillsChanged;
    engine::SubscriptionId _onMultiKillsChanged;
    std::string _stringBuilder;
};

}  // namespace game
