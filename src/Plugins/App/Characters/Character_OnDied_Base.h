#pragma once

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/HitEventGlue.h"

namespace game {

// Reacts to the death of the character above it.
class Character_OnDied_Base : public HitEventGlue<Character, &IHittable::Destroyed> {
public:
    Character& GetCharacter() const { return GetSubject(); }

protected:
    virtual void OnDied(const DangerArgs& dangerArgs) = 0;

private:
    void OnEvent(const DangerArgs& args) final { OnDied(args); }
};

}  // namespace game
