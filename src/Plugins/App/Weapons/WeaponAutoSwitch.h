#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <optional>
#include <vector>

namespace game {

class CharacterArsenal;

// Puts away a gun fired empty with nothing in reserve: a moment after the last use, the next
// owned gun with rounds is equipped. Fists are never chosen, so with every gun empty the empty
// one stays, and the attempt repeats each delay.
class WeaponAutoSwitch final : public engine::Behaviour {
public:
    explicit WeaponAutoSwitch(float delay = 0.25f) : _delay(delay) {}

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool IsSwitchDue() const;
    void TrySwitch();

    float _delay;
    CharacterArsenal* _characterArsenal = nullptr;
    std::optional<float> _elapsedTime;
    std::vector<engine::SubscriptionId> _onUsed;
    engine::SubscriptionId _onEquipped;
};

}  // namespace game
