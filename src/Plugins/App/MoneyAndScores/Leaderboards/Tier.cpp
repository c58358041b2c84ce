/*
 * Builds a tier from a C string, throwing on null before std::string reads it.
 */
#include "Plugins/App/MoneyAndScores/Leaderboards/Tier.h"

#include "Engine/Core/Errors.h"

namespace game {

Tier::Tier(const char* name, std::int64_t minScore) : _minScore(minScore) {
    if (name == nullptr) throw engine::ArgumentNullException("name");
    _name = name;
}

}  // namespace game
