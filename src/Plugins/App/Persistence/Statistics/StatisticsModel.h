#pragma once

#include <cstdint>
#include <optional>

namespace game {

// What analytics want over all time. FirstLogin is in seconds since the Unix epoch, UTC.
struct StatisticsModel {
    static constexpr const char* kTypeName = "StatisticsModel";

    std::int64_t TotalMoneySpent = 0;
    std::optional<std::int64_t> FirstLogin;

    template <class Archive>
    void Fields(Archive& a) {
        a.Field("TotalMoneySpent", TotalMoneySpent);
        a.Field("FirstLogin", FirstLogin);
    }
};

}  // namespace game
