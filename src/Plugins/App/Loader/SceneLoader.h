#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

// Switches to a scene by build index at the end of the frame.
class SceneLoader : public engine::Behaviour {
public:
    explicit SceneLoader(int sceneIndex, bool loadOnStart = false)
        : _sceneIndex(sceneIndex), _loadOnStart(loadOnStart) {}

    void Load();
    int SceneIndex() const { return _sceneIndex; }

protected:
    void Start() override;

private:
    int _sceneIndex;
    bool _loadOnStart;
};

}  // namespace game
