#pragma once

#include "Plugins/App/AI/Movement/Destinations/StateDestinationProviders.h"

#include <vector>

namespace game {

class Car;
class CarSit;
class PossibleSitFilter;
class TargetContainer;

// Towards the door of the nearest seat he may take while the aggressor is far, to drive after him;
// otherwise towards the aggressor as its base does.
class CarOrAggressorStateDestinationProvider final : public AggressorStateDestinationProvider {
public:
    explicit CarOrAggressorStateDestinationProvider(float minDistanceToSearchForCar = 10.0f)
        : _minDistanceToSearchForCar(minDistanceToSearchForCar) {}

    // The strictly nearest acceptable seat of the active cars (the first wins ties), or none.
    CarSit* FindNearestSit();

protected:
    glm::vec3 GetDestination() override;
    void Awake() override;

private:
    float _minDistanceToSearchForCar;
    std::vector<Car*> _cars;
    TargetContainer* _targetContainer = nullptr;
    PossibleSitFilter* _sitFilter = nullptr;
};

}  // namespace game
