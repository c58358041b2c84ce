#pragma once

#include "Plugins/App/UI/MoneyCountUp.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/AnimationCurve.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace game {

class IMoneyCounter;

// The session's or the wallet's money after a prefix. Smoothed, a change counts up in green (or
// down in red) at a speed set by how far it still has to go, and turns white on arrival.
class MoneyCounterView : public engine::Behaviour {
public:
    enum class Type : std::int32_t { Session = 0, Persistent = 1 };

    struct Settings {
        Type type = Type::Session;
        std::string prefix;
        bool smooth = true;
        // Money per second by the amount still to count.
        engine::AnimationCurve speedOverDifference =
            engine::AnimationCurve::Linear({{0.0f, 400.0f}, {1000.0f, 2000.0f}, {1.0e6f, 2.0e6f}});
        glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 increaseColor{0.0f, 1.0f, 0.0f, 1.0f};
        glm::vec4 decreaseColor{1.0f, 0.0f, 0.0f, 1.0f};
    };

    MoneyCounterView(engine::Text* textUI, Settings settings);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Refresh(bool snap);
    void Show(std::int64_t money);

    Settings _settings;
    MoneyCountUp _currentMoney;
    std::optional<std::int64_t> _lastShownMoney;
    engine::Text* _textUI;
    engine::SubscriptionId _onMoneyChanged;
    IMoneyCounter* _moneyCounter = nullptr;
    std::string _stringBuilder;
};

}  // namespace game
