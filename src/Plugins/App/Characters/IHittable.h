#pragma once

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Team.h"

#include "Engine/Core/Event.h"

namespace engine {
class Transform;
}

namespace game {

class IHittable;

// (sender, arguments); the sender is the hittable itself.
using HitEvent = engine::Event<IHittable&, const DangerArgs&>;

// Anything that can be shot, punched, run over or blown up.
class IHittable {
public:
    virtual ~IHittable() = default;

    virtual bool IsActive() const = 0;
    virtual void Hit(const DangerArgs& args) = 0;
    virtual Team GetTeam() const = 0;
    virtual engine::Transform& GetTransform() const = 0;
    virtual HitEvent& Destroyed() = 0;
    virtual HitEvent& WasHit() = 0;
};

}  // namespace game
