#pragma once

#include "Plugins/App/Loader/ActivityIndicator.h"

#include "Engine/Core/Behaviour.h"

namespace game {

// The busy indicator a load started spins until the new scene plays its first frame.
class OnSceneLoaded_StopActivityIndicator : public engine::Behaviour {
protected:
    void Start() override { ActivityIndicator::Stop(); }
};

}  // namespace game
