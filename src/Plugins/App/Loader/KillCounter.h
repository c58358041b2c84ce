#pragma once

#include "Engine/Core/Component.h"

namespace game {

class Character;

// Counts the watched characters that have died. Lives in the same scene as they do.
class KillCounter : public engine::Component {
public:
    void Watch(Character& character);
    int Kills() const { return _kills; }

private:
    int _kills = 0;
};

}  // namespace game
