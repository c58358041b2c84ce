#include "Plugins/App/City/District.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Plugins/App/City/TrafficSystem.h"
#include "Plugins/App/City/WalkingArea.h"

#include <string>

namespace game {

namespace {

template <typename T>
T* RequireInChildren(const engine::Component& context, const char* typeName) {
    T* found = context.GetComponentInChildren<T>();
    if (!found) {
        throw engine::InvalidOperationException(std::string("Component of type ") + typeName +
                                                " was not found in " + context.GetGameObject().Name() +
                                                " nor in its children.");
    }
    return found;
}

}  // namespace

void District::Awake() {
    _trafficSystem = RequireInChildren<game::TrafficSystem>(*this, "TrafficSystem");
    _walkingArea = RequireInChildren<game::WalkingArea>(*this, "WalkingArea");
}

glm::vec3 District::Position() const {
    return GetTransform().Position();
}

}  // namespace game
