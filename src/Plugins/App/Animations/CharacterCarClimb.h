#pragma once

#include "Plugins/App/Shared/Updates/ILateUpdatable.h"

#include "Engine/Core/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

class CharacterInVehicle;

// On the animator's object: the seat holds the person from the start of getting in to the end of
// getting out, and the clips carry no root motion, so the drawn body is placed here instead. It
// stands at the door through a hijack and the start of the climb, slides into the seat as the clip
// sits down, and slides back out to the street as it is pulled out or the getting-out clip stands
// up; once out it stays out for the rest of the move. Placed after the animation, so a move its
// clip has just ended hands the body straight back to the person.
class CharacterCarClimb : public engine::Behaviour, public ILateUpdatable {
public:
    static constexpr const char* kEnterState = "EnterCar";
    static constexpr const char* kExitState = "ExitCar";
    static constexpr const char* kEjectedState = "Ejected";

    void OnLateUpdate() override;

protected:
    void Awake() override;

private:
    float StateProgress(const char* state) const;

    engine::Animator* _animator = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    float _outside = 0.0f;  // how far out of the seat the getting-out move has come
};

}  // namespace game
