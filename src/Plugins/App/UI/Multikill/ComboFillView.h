#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class SessionScoreCounter;

// A ring filling towards the next combo threshold: the plain circle below the first threshold,
// the glowing one from there on. Past a threshold it closes and starts the next segment.
class ComboFillView : public engine::Behaviour {
public:
    ComboFillView(engine::Image* back, engine::Image* circle, engine::Image* glowingCircle,
                  float fillSpeed = 1.0f);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Refresh();

    engine::Image* _back;
    engine::Image* _circle;
    engine::Image* _glowingCircle;
    float _fillSpeed;
    std::optional<float> _currentFill;
    float _targetFill = 0.0f;
    engine::Image* _activeImage = nullptr;
    engine::SubscriptionId _onComboKillsChanged;
    SessionScoreCounter* _counter = nullptr;
    std::vector<int> _thresholds;
};

}  // namespace game
