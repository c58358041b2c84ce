#pragma once

#include "Engine/Core/Component.h"

namespace game {

// Marks where a police unit may arrive: its transform is the spot.
class PoliceSpawnPoint : public engine::Component {};

}  // namespace game
