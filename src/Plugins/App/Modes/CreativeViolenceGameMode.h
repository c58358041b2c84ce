#pragma once

#include "Plugins/App/Modes/GameMode.h"
#include "Plugins/App/Modes/IGameModeVisitor.h"

namespace game {

// Free play whose score carries on from one session to the next.
class CreativeViolenceGameMode : public GameMode {
public:
    void Accept(IGameModeVisitor& visitor) const override { visitor.Visit(*this); }
};

}  // namespace game
