#pragma once

#include "Plugins/Persistence/PersistentModelContainer.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Behaviour.h"

namespace game {

// Loads the container beside it one frame after start, so the first read in play finds the
// model in memory (and a first run writes the fresh model early).
template <class T>
class ContainerPrewarm : public engine::Behaviour {
protected:
    void Start() override { ValidationExtensions::Require(this, _container); }
    void Update() override {
        if (++_frames < 2) return;
        _container->SetModel(_container->Model());
        SetEnabled(false);
    }

private:
    PersistentModelContainer<T>* _container = nullptr;
    int _frames = 0;
};

}  // namespace game
