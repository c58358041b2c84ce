#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class SessionEnder;

// Escape ends the session, as the end buttons of the screens will.
class OnKey_EndSession : public engine::Behaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    SessionEnder* _ender = nullptr;
};

}  // namespace game
