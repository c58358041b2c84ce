#pragma once

#include "Plugins/App/Characters/HitEventGlue.h"

namespace game {

// Reacts to the destruction of the hittable above it (a person or a car).
class Hittable_OnDestroyed_Base : public HitEventGlue<IHittable, &IHittable::Destroyed> {
public:
    IHittable& GetHittable() const { return GetSubject(); }

protected:
    virtual void OnDestroyed(const DangerArgs& args) = 0;

private:
    void OnEvent(const DangerArgs& args) final { OnDestroyed(args); }
};

}  // namespace game
