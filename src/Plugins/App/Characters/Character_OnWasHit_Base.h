#pragma once

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/HitEventGlue.h"

namespace game {

// Reacts to every hit of the character above it.
class Character_OnWasHit_Base : public HitEventGlue<Character, &IHittable::WasHit> {
public:
    Character& GetCharacter() const { return GetSubject(); }

protected:
    virtual void OnWasHit(const DangerArgs& args) = 0;

private:
    void OnEvent(const DangerArgs& args) final { OnWasHit(args); }
};

}  // namespace game
