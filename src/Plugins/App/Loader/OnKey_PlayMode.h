#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class AsyncSceneLoader;
class GameModeSelection;
struct GameModes;

// The menu's keys beside its play buttons: 1 plays free, 2 plays against the clock. Both select
// the mode and load the game with the AsyncSceneLoader on this object.
class OnKey_PlayMode : public engine::Behaviour {
public:
    // The modes must outlive the component.
    explicit OnKey_PlayMode(const GameModes* modes);

protected:
    void Awake() override;
    void Update() override;

private:
    const GameModes* _modes;
    GameModeSelection* _selection = nullptr;
    AsyncSceneLoader* _loader = nullptr;
};

}  // namespace game
