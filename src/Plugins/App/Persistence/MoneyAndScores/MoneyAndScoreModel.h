#pragma once

#include <cstdint>

namespace game {

// The wallet and the best score of each mode.
struct MoneyAndScoreModel {
    static constexpr const char* kTypeName = "MoneyAndScoreModel";

    std::int64_t Money = 0;
    std::int64_t TimerHighScore = 0;
    std::int64_t CreativeViolenceHighScore = 0;

    template <class Archive>
    void Fields(Archive& a) {
        a.Field("Money", Money);
        a.Field("TimerHighScore", TimerHighScore);
        a.Field("CreativeViolenceHighScore", CreativeViolenceHighScore);
    }
};

}  // namespace game
