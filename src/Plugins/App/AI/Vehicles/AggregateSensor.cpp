/*
 * Folds several sensors into one answer, asking them in list order and stopping at the first that
 * settles it, so later ones may not be queried in that call.
 */
#include "Plugins/App/AI/Vehicles/AggregateSensor.h"

#include "Engine/Core/Errors.h"

#include <string>

namespace game {

bool AggregateSensor::Hit() {
    switch (_type) {
        case Type::Or:
            for (Sensor* sensor : _sensors) {
                if (sensor->Hit()) return true;
            }
            return false;
        case Type::And:
            for (Sensor* sensor : _sensors) {
                if (!sensor->Hit()) return false;
            }
            return true;
    }
    // Both named types return above, so only a value outside the enum gets here.
    throw engine::ArgumentOutOfRangeException("_type", "Unknown aggregate sensor type.",
                                              std::to_string(static_cast<std::int32_t>(_type)));
}

}  // namespace game
