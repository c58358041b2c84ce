#pragma once

#include "Plugins/App/AI/Vehicles/Sensor.h"

#include <cstdint>
#include <vector>

namespace game {

// Several sensors as one: any of them (Or) or all of them (And).
class AggregateSensor final : public Sensor {
public:
    enum class Type : std::int32_t { And = 0, Or = 1 };

    explicit AggregateSensor(std::vector<Sensor*> sensors, Type type = Type::Or)
        : _sensors(std::move(sensors)), _type(type) {}

    // Or: false without members; And: true without members. Another type is out of range.
    bool Hit() override;

private:
    std::vector<Sensor*> _sensors;
    Type _type;
};

}  // namespace game
