#pragma once

#include "Engine/Core/Component.h"

namespace game {

// Keeps its object, with everything below it, when scenes are switched.
class GlobalObject : public engine::Component {
public:
    // The object's whole hierarchy moves to the scene that outlives every switch.
    static void KeepAcrossScenes(engine::GameObject& object);

protected:
    void Awake() override { KeepAcrossScenes(GetGameObject()); }
};

}  // namespace game
