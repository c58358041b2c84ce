#pragma once

#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"

#include "Engine/Core/Event.h"

namespace game {

class Character;
class DangerMemory;
class EasyFsa;
class MissionTargetMarker;

// One person a killing mission wants dead, with what it drives him through.
struct KillingTarget {
    // Pools never destroy their people while the scene lives.
    Character* person = nullptr;
    // This spawn of him: what the mission may give back.
    spawning::SpawnedHandle<Character> spawn;
    MissionTargetMarker* marker = nullptr;
    DangerMemory* dangerMemory = nullptr;
    EasyFsa* fsa = nullptr;
    bool isLeader = false;
    engine::SubscriptionId onDied{};
    engine::SubscriptionId onWasHit{};

    Character& GetCharacter() const { return *person; }
    bool IsAlive() const;
    bool TargetMarkerIsVisible() const;
};

}  // namespace game
