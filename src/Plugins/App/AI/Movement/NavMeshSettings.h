#pragma once

#include "Engine/Core/Component.h"

namespace game {

// The scene's path search budget: iterations each agent type may spend per frame, so a burst of
// requests spreads over frames.
class NavMeshSettings : public engine::Component {
public:
    explicit NavMeshSettings(int iterationsPerFrame = 100) : _iterationsPerFrame(iterationsPerFrame) {}

protected:
    void Awake() override;

private:
    int _iterationsPerFrame;
};

}  // namespace game
