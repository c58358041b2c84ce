#pragma once

#include "Engine/Core/Event.h"

#include <cstdint>
#include <functional>

namespace game {

// Money as a view shows it, whichever counter it comes from: the amount and word of each change.
class IMoneyCounter {
public:
    virtual ~IMoneyCounter() = default;

    virtual std::int64_t CurrentMoney() = 0;
    virtual engine::SubscriptionId SubscribeMoneyChanged(std::function<void()> handler,
                                                         const engine::Object* context) = 0;
    virtual void UnsubscribeMoneyChanged(engine::SubscriptionId id) = 0;
};

}  // namespace game
