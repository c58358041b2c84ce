#pragma once

#include <cstdint>
#include <string>

namespace game {

// One league: the scores from MinScore up to the next tier's minimum.
class Tier {
public:
    Tier(const char* name, std::int64_t minScore);
    Tier(std::string name, std::int64_t minScore) : _name(std::move(name)), _minScore(minScore) {}

    const std::string& Name() const { return _name; }
    std::int64_t MinScore() const { return _minScore; }

private:
    std::string _name;
    std::int64_t _minScore;
};

}  // namespace game
