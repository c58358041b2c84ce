#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <cstdint>
#include <functional>

namespace game {

class PersistentStatisticsContainer;

// All-time figures for analytics: money spent and the moment of the first start.
class PersistentStatisticsStorage : public engine::Behaviour {
public:
    // Seconds since the Unix epoch, UTC; tests hand in their own clock.
    using Clock = std::function<std::int64_t()>;
    using UpdatedEvent = engine::Event<PersistentStatisticsStorage&>;

    explicit PersistentStatisticsStorage(Clock clock = SystemClock);

    std::int64_t TotalMoneySpent() const;
    // Hours since the first start; 0 before it is known.
    double TimeInGame() const;
    // Saturates instead of overflowing: the total is a figure, not a balance.
    void OnSpent(std::int64_t money);

    UpdatedEvent& Updated() { return _updated; }

    static std::int64_t SystemClock();

protected:
    void Awake() override;
    void Start() override;

private:
    Clock _clock;
    PersistentStatisticsContainer* _container = nullptr;
    UpdatedEvent _updated;
};

}  // namespace game
