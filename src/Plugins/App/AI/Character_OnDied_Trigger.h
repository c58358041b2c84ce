#pragma once

#include "Plugins/App/Characters/Character_OnDied_Base.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

namespace game {

class EasyFsa;

// Tells the machine above it that its character died.
class Character_OnDied_Trigger : public Character_OnDied_Base {
public:
    explicit Character_OnDied_Trigger(EasyTriggerRef trigger) : _trigger(trigger) {}

protected:
    void Awake() override;
    void OnDied(const DangerArgs& dangerArgs) override;

private:
    EasyTriggerRef _trigger;
    EasyFsa* _fsa = nullptr;
};

}  // namespace game
