#pragma once

#include <cstdint>

namespace game {

// Flags: a query for Any matches both kinds of seat.
enum class CarSitType : std::int32_t { None = 0, Driver = 2, Passenger = 4, Any = 6 };

class CarSitTypeExt {
public:
    static constexpr bool Is(CarSitType type, CarSitType otherType) {
        return (static_cast<std::int32_t>(type) & static_cast<std::int32_t>(otherType)) != 0;
    }
};

}  // namespace game
