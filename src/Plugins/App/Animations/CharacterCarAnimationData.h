#pragma once

#include "Plugins/App/Animations/MoveTimeout.h"
#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Animation/AnimatorReceivers.h"
#include "Engine/Core/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

class CarJumpAway;
class CharacterInVehicle;

// On the animator's object: the ends of the getting-in and getting-out clips finish the seat's
// moves, and the clips' door curve swings the door of the seat. A move whose clip was cut short
// ends here once it has outlasted the clip by far, so nobody waits for ever on a lost event.
class CharacterCarAnimationData : public engine::Behaviour,
                                  public IUpdatable,
                                  public engine::IAnimationEventReceiver {
public:
    static constexpr const char* kFinishedEntering = "OnFinishedEntering";
    static constexpr const char* kFinishedExiting = "OnFinishedExiting";
    static constexpr const char* kFinishedExitingImmediately = "OnFinishedExitingImmediately";

    explicit CharacterCarAnimationData(float openValueSpeed = 1.0f) : _openValueSpeed(openValueSpeed) {}

    void OnAnimationEvent(std::string_view eventName) override;
    void OnUpdate() override;

protected:
    void Awake() override;

private:
    void FinishJump();
    void EndOverdueMoves(float deltaTime);

    float _openValueSpeed;  // per second
    // Clip lengths plus their lead-in (a hijack before the climb) and a margin.
    MoveTimeout _entering{5.0f};
    MoveTimeout _exiting{3.0f};
    MoveTimeout _jumping{2.0f};
    CarJumpAway* _carJumpAway = nullptr;
    engine::Animator* _animator = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
