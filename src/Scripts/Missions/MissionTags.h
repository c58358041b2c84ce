#pragma once

#include "Engine/Core/Component.h"

namespace game {

// Markers that missions look up anywhere in the scene to find the pool of people on the same
// object: gangsters on foot, gangsters who arrive by car, gangster drivers and the VIP.
class GangsterNpcPoolTag final : public engine::Component {};
class CarGangsterNpcPoolTag final : public engine::Component {};
class CarOnlyGangsterNpcPoolTag final : public engine::Component {};
class VipNpcPoolTag final : public engine::Component {};
// The walkers that killing missions of ordinary people dress and direct.
class MissionPedestrianPoolTag final : public engine::Component {};

// On a killing mission's spawn point: the person spawned there is a leader.
class LeaderTag final : public engine::Component {};

}  // namespace game
