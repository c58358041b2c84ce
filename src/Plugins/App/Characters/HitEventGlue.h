#pragma once

#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Behaviour.h"

namespace game {

// The subscription pattern of the small glue components: find the subject above when created,
// listen to one of its hit events while enabled. Derived classes extend the hooks, calling the
// base first.
template <class Subject, HitEvent& (IHittable::*SelectEvent)()>
class HitEventGlue : public engine::Behaviour {
protected:
    Subject& GetSubject() const { return *_subject; }

    void Awake() override { ValidationExtensions::RequireInParent(this, _subject); }
    void OnEnable() override {
        _subscription = (Hittable().*SelectEvent)().Subscribe(
            [this](IHittable&, const DangerArgs& args) { OnEvent(args); }, this);
    }
    void OnDisable() override { (Hittable().*SelectEvent)().Unsubscribe(_subscription); }

    virtual void OnEvent(const DangerArgs& args) = 0;

private:
    IHittable& Hittable() const { return *_subject; }

    Subject* _subject = nullptr;
    engine::SubscriptionId _subscription;
};

}  // namespace game
