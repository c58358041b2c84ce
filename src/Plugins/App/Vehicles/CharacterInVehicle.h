#pragma once

#include "Plugins/App/Vehicles/CarSitType.h"
#include "Plugins/App/Vehicles/IPassenger.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <cstdint>

namespace game {

class Car;
class CarSit;
class Character;

// A character's passenger state machine: entering a seat, sitting, moving over to a free seat,
// and getting out, walking or (from a moving car) jumping. The entering and exiting animations
// end the moves (through CharacterCarAnimationData on the animated body).
class CharacterInVehicle : public engine::Behaviour, public IPassenger {
public:
    enum class ExitType : std::int32_t { Normal = 0, Immediate = 1 };

    struct Settings {
        float minSpeedForImmediateExit = 1.0f;  // a normal exit from a faster car is a jump
        bool allowChangingSits = true;
    };

    // The state machine of the character above context (its helpers' common lookup); throws when
    // there is none.
    static CharacterInVehicle& OfCharacterAbove(const engine::Component& context,
                                                Character** character = nullptr);

    CharacterInVehicle() : CharacterInVehicle(Settings()) {}
    explicit CharacterInVehicle(const Settings& settings) : _settings(settings) {}

    engine::Event<CarSit&, ExitType>& Exited() { return _exited; }
    engine::Event<CarSit&>& StartedEntering() { return _startedEntering; }
    engine::Event<CarSit&, ITarget*>& Ejected() { return _ejected; }
    engine::Event<>& ChangedSit() { return _changedSit; }

    // While true every transition is refused.
    bool Blocked = false;
    // Leave once the seat reached by a seat change is reached.
    bool ScheduleExit = false;

    PassengerState State() const override { return _state; }
    ITarget& Target() const override;

    // Whether Enter would accept the seat now.
    bool CanEnter(const CarSit& sit) const;
    // Starts entering; false when refused.
    bool Enter(CarSit& sit);
    void Exit(bool immediate, bool ignoreBlock) override;
    void OnEjectedBy(ITarget* ejector) override;
    void OnFinishedEntering();
    void OnFinishedExiting();

    // Its scene is going: the seat is given up as a switch-off would, without the exit's events
    // (their listeners may be gone) and without leftovers, and no transition is taken after.
    void ReleaseSeatOnTeardown();

    bool TryGetCar(Car*& car, CarSitType sitType) const;
    bool TryGetSit(CarSit*& sit) const;
    bool CanDrive(CarSit*& sit) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FinishExit(ExitType type);
    void ChangeSit();
    void ClearLeftovers();
    // The seat's passenger is cleared if it is this character.
    void GiveUpHeldSeat();

    Settings _settings;
    PassengerState _state = PassengerState::Outside;
    Character* _character = nullptr;
    CarSit* _targetSit = nullptr;
    CarSit* _sit = nullptr;
    engine::Event<CarSit&, ExitType> _exited;
    engine::Event<CarSit&> _startedEntering;
    engine::Event<CarSit&, ITarget*> _ejected;
    engine::Event<> _changedSit;
};

}  // namespace game
