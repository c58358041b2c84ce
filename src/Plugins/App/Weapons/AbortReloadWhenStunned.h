#pragma once

#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class CharacterArsenal;
class Gun;
class Stun;

// A stun cancels a running reload without rounds; enabled only while a gun is equipped.
class AbortReloadWhenStunned final : public engine::Behaviour, public IInitializable {
public:
    void Initialize() override { Refresh(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Gun* EquippedGun() const;
    void Refresh();

    Stun* _stun = nullptr;
    CharacterArsenal* _arsenal = nullptr;
    engine::SubscriptionId _onEquipped;
};

}  // namespace game
