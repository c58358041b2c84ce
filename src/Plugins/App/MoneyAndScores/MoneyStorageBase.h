#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <cstdint>

namespace game {

// Where the wallet is kept. The saves give it a file; until then it lives in memory.
class MoneyStorageBase : public engine::Behaviour {
public:
    using MoneyChangedEvent = engine::Event<MoneyStorageBase&>;

    virtual std::int64_t Money() const = 0;
    virtual void SetMoney(std::int64_t money) = 0;

    MoneyChangedEvent& MoneyChanged() { return _moneyChanged; }

protected:
    void OnMoneyChanged() { _moneyChanged.Raise(*this); }

private:
    MoneyChangedEvent _moneyChanged;
};

}  // namespace game
