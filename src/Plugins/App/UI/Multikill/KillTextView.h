#pragma once

#include "Plugins/App/UI/Multikill/KillCaption.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Text;
}

namespace game {

class SessionScoreCounter;

// The caption of the last kill: what the combo reached, or what was killed and how. It goes
// when the combo runs out.
class KillTextView : public engine::Behaviour {
public:
    KillTextView(engine::Text* text, KillCaption captions);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    KillCaption _captions;
    engine::Text* _text;
    SessionScoreCounter* _counter = nullptr;
    engine::SubscriptionId _onComboCountChanged;
    engine::SubscriptionId _onAddedReward;
};

}  // namespace game
