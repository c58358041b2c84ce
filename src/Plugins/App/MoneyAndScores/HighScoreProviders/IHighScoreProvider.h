/*
 * Interface for whatever can report a best score as a 64-bit number.
 */
#pragma once

#include <cstdint>

namespace game {

class IHighScoreProvider {
public:
    virtual ~IHighScoreProvider() = default;
    virtual std::int64_t HighScore() = 0;
};

}  // namespace game
