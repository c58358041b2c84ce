#pragma once

#include <cstdint>

namespace game {

class PersistentScoreCounter;

// The score a session starts from; sits on the session score counter's object.
class IInitialScoreProvider {
public:
    virtual ~IInitialScoreProvider() = default;
    virtual std::int64_t GetInitialScore(PersistentScoreCounter& counter) = 0;
};

}  // namespace game
