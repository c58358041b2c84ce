#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Navigation/NavMesh.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class CarSit;
class Character;

// Which car seats a character may take: a free seat of a working car, the driver's, or beside a
// driver of his own team (officers join colleagues, never strangers); optionally only a seat whose
// door he can walk to all the way.
class PossibleSitFilter : public engine::Component {
public:
    explicit PossibleSitFilter(bool requireCompletePath = false)
        : _requireCompletePath(requireCompletePath) {}

    bool IsTrue(const CarSit& sit);
    bool CanJoin(const CarSit& sit) const;
    bool HasCompletePathTo(const CarSit& sit);

protected:
    void Awake() override;

private:
    bool _requireCompletePath;
    Character* _character = nullptr;
    engine::NavMeshAgent* _agent = nullptr;
    engine::NavMeshPath _path;
};

}  // namespace game
