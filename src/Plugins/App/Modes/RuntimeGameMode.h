#pragma once

#include "Engine/Core/Component.h"

namespace game {

class GameMode;

// The mode the game scene is played in, chosen before the scene loads. Created without a chosen
// mode it throws InvalidOperationException "Game mode not set."; otherwise it starts the mode
// (the timed mode's countdown on the GameTimer of its object).
class RuntimeGameMode : public engine::Component {
public:
    // For the next game scene; survives scene loads. Null clears the choice.
    static void Select(const GameMode* mode) { _modeToPlay = mode; }
    static const GameMode* Selected() { return _modeToPlay; }
    // Throws InvalidOperationException "Game mode not set." while none is selected.
    static void RequireSelected();

    const GameMode& Mode() const { return *_mode; }

protected:
    void Awake() override;

private:
    static inline const GameMode* _modeToPlay = nullptr;
    const GameMode* _mode = nullptr;
};

}  // namespace game
