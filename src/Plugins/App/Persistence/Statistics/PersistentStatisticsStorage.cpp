/*
 * Records the first start and the running total of money spent in the container's model. Awake
 * requires the container, Start stamps the first login from the clock, and OnSpent updates the
 * total, saves it and then raises the event. The getters read the model on each call.
 */
#include "Plugins/App/Persistence/Statistics/PersistentStatisticsStorage.h"

#include "Plugins/App/Persistence/Statistics/PersistentStatisticsContainer.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include <chrono>
#include <limits>

namespace game {

PersistentStatisticsStorage::PersistentStatisticsStorage(Clock clock) : _clock(std::move(clock)) {}

std::int64_t PersistentStatisticsStorage::SystemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void PersistentStatisticsStorage::Awake() {
    ValidationExtensions::Require(this, _container);
}

// The first start is kept with the container's next write.
void PersistentStatisticsStorage::Start() {
    StatisticsModel& model = _container->Model();
    // The optional tells "not set" from a stored 0, so a time that is already there is kept.
    if (!model.FirstLogin) model.FirstLogin = _clock();
}

std::int64_t PersistentStatisticsStorage::TotalMoneySpent() const {
    return _container->Model().TotalMoneySpent;
}

double PersistentStatisticsStorage::TimeInGame() const {
    const std::optional<std::int64_t> first = _container->Model().FirstLogin;
    if (!first) return 0.0;
    // The clock counts seconds: 5400 of them give 1.5 hours.
    return static_cast<double>(_clock() - *first) / 3600.0;
}

void PersistentStatisticsStorage::OnSpent(std::int64_t money) {
    StatisticsModel& model = _container->Model();
    std::int64_t total = 0;
    if (__builtin_add_overflow(model.TotalMoneySpent, money, &total)) {
        // Adding 10 to a total 5 below the maximum gives the maximum; only a negative amount can
        // overflow towards the minimum.
        total =
            money > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    // A zero amount, or more spending on a total already at its limit, causes no write and no
    // event.
    if (total == model.TotalMoneySpent) return;
    model.TotalMoneySpent = total;
    _container->SaveChanges();
    _updated.Raise(*this);
}

}  // namespace game
