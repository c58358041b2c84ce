#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"
#include "Plugins/FSA/Components/ITransitionListener.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class Character;
class CharacterArsenal;
class EasyFsa;
class EasyState;
class WeaponConfig;

// Keeps a weapon of the configured kind in the character's hands while the machine is in the
// state above it: switched on exactly in that state, it re-equips every frame something else
// switched away. Without such a weapon the character keeps what it holds.
class ArmWeaponState : public engine::Behaviour,
                       public IInitializable,
                       public ITransitionListener<EasyTriggerRef> {
public:
    explicit ArmWeaponState(const WeaponConfig* config);

    const WeaponConfig& Config() const { return *_config; }
    // On only in its state.
    void Refresh();

    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;
    void Initialize() override { Refresh(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void EnsureInitialized();

    const WeaponConfig* _config;
    bool _initialized = false;
    Character* _character = nullptr;
    CharacterArsenal* _arsenal = nullptr;
    EasyState* _state = nullptr;
    EasyFsa* _fsa = nullptr;
};

}  // namespace game
