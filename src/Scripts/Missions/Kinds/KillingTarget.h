#pragma once

#include "Scripts/Missions/Pools/MissionCharacterPool.h"

#include "Engine/Core/Event.h"

namespace game {

class Character;
class DangerMemory;
class EasyFsa;
class MissionTargetMarker;

// One person a killing mission wants dead, with what it drives him through.
struct KillingTarget {
    MissionCharacterPool* pool = nullptr;
    MissionCharacterPool::Lease lease;
    MissionTargetMarker* marker = nullptr;
    DangerMemory* dangerMemory = nullptr;
    EasyFsa* fsa = nullptr;
    bool isLeader = false;
    engine::SubscriptionId onDied{};
    engine::SubscriptionId onWasHit{};

    Character& GetCharacter() const { return *lease.character; }
    bool IsAlive() const;
    bool TargetMarkerIsVisible() const;
};

}  // namespace game
