/*
 * Takes a character through Outside, Entering, Inside and Exiting while keeping the seat's record
 * of its passenger in step. Enter and Exit begin a move, and OnFinishedEntering and
 * OnFinishedExiting complete it; an immediate or fast exit completes at once. Update moves a
 * settled character over to _targetSit when that seat is free: the driver's seat by default, or
 * one picked by Exit when the own door is blocked.
 */
#include "Plugins/App/Vehicles/CharacterInVehicle.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Log.h"

namespace game {

// The search goes up to the Character and then down among its children, so the caller may sit on a
// different branch from the result.
CharacterInVehicle& CharacterInVehicle::OfCharacterAbove(const engine::Component& context,
                                                         Character** character) {
    Character* found = nullptr;
    ValidationExtensions::RequireInParent(&context, found);
    CharacterInVehicle* passenger = nullptr;
    ValidationExtensions::RequireInChildren(found, passenger);
    if (character != nullptr) *character = found;
    return *passenger;
}

void CharacterInVehicle::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
}

ITarget& CharacterInVehicle::Target() const {
    return *_character;
}

void CharacterInVehicle::OnEnable() {
    // Lifts the block that ReleaseSeatOnTeardown leaves behind.
    Blocked = false;
    ClearLeftovers();
}

void CharacterInVehicle::OnDisable() {
    // A character switched off in a seat must not leave the seat naming it, nor come back
    // believing it is inside. Switched off while getting in or out, or while waiting to move
    // over to a free door, the move is just dropped. One settled in his seat is reported: whoever
    // switched him off should have got him out first.
    const bool midMove = _state == PassengerState::Entering || _state == PassengerState::Exiting ||
                         (_state == PassengerState::Inside && ScheduleExit);
    GiveUpHeldSeat();
    // Clearing both pointers here keeps ClearLeftovers silent; for a settled character they stay
    // set so that it logs them. midMove is read earlier because the state and ScheduleExit are
    // reset below.
    if (midMove) {
        _sit = nullptr;
        _targetSit = nullptr;
    }
    _state = PassengerState::Outside;
    ScheduleExit = false;
    ClearLeftovers();
}

void CharacterInVehicle::ReleaseSeatOnTeardown() {
    if (_state == PassengerState::Outside) return;
    GiveUpHeldSeat();
    _sit = nullptr;
    _targetSit = nullptr;
    // The state is not reset although _sit is now null, so this flag is needed: without it a late
    // OnFinishedEntering would use the null seat.
    Blocked = true;
}

void CharacterInVehicle::GiveUpHeldSeat() {
    IPassenger* passenger = nullptr;
    // Only a seat that still names this character is emptied, so anyone who has taken it since
    // keeps it.
    if (_sit != nullptr && _sit->TryGetPassenger(passenger) && passenger == this) _sit->SetPassenger(nullptr);
}

void CharacterInVehicle::ClearLeftovers() {
    for (CarSit** leftover : {&_targetSit, &_sit}) {
        if (*leftover == nullptr) continue;
        engine::log::Warning(Name(), "{} was not null during disabling", (*leftover)->Name());
        *leftover = nullptr;
    }
}

bool CharacterInVehicle::CanEnter(const CarSit& sit) const {
    return !Blocked && sit.IsActiveAndEnabled() && _state == PassengerState::Outside;
}

bool CharacterInVehicle::Enter(CarSit& sit) {
    if (!CanEnter(sit)) return false;
    Car& car = sit.GetCar();
    if (sit.Type() == CarSitType::Driver) {
        car.Throttle = 0.0f;
        car.Steer = 0.0f;
    }
    _sit = &sit;
    // The driver's seat is the standing goal: a passenger moves over once it is free, if the
    // settings allow. For the driver both pointers are equal, and ChangeSit does nothing.
    _targetSit = &car.DriverSit();
    ScheduleExit = false;
    // Listeners to this change still see the state Outside; the two events below already find it
    // Entering.
    sit.SetPassenger(this);
    _state = PassengerState::Entering;
    sit.OnPassengerEvent(CarSit::EventType::StartedEntering);
    _startedEntering.Raise(sit);
    return true;
}

void CharacterInVehicle::OnFinishedEntering() {
    if (Blocked || _state != PassengerState::Entering) return;
    _state = PassengerState::Inside;
    _sit->OnPassengerEvent(CarSit::EventType::FinishedEntering);
}

void CharacterInVehicle::Exit(bool immediate, bool ignoreBlock) {
    if (Blocked || _sit == nullptr) return;
    // An immediate exit may cut short any state but Outside, even getting in. An ordinary one
    // needs a settled character, so it cannot start twice.
    if (immediate ? _state == PassengerState::Outside : _state != PassengerState::Inside) return;
    // A plan whose seat was taken would otherwise refuse every later exit: plan again.
    if (!immediate) ScheduleExit = false;
    Car& car = _sit->GetCar();
    if (ignoreBlock || !_sit->IsBlocked()) {
        if (_sit->Type() == CarSitType::Driver) {
            car.Throttle = 0.0f;
            car.Steer = 0.0f;
        }
        _state = PassengerState::Exiting;
        _sit->OnPassengerEvent(CarSit::EventType::StartedExiting);
        // A slow, ordinary exit stays in Exiting, still holding the seat, until OnFinishedExiting
        // is called. At or above the speed limit it finishes here as Immediate.
        if (!immediate && car.Speed() < _settings.minSpeedForImmediateExit) return;
        FinishExit(ExitType::Immediate);
        return;
    }
    // The own exit is blocked, so the first free seat with a clear exit becomes the target and the
    // state stays as it was; ChangeSit makes the move in a later Update. If no seat qualifies, the
    // character stays put.
    for (CarSit* other : car.Sits()) {
        if (other == _sit || other->IsBusy() || other->IsBlocked()) continue;
        _targetSit = other;
        ScheduleExit = true;
        return;
    }
}

void CharacterInVehicle::OnFinishedExiting() {
    if (Blocked) return;
    FinishExit(ExitType::Normal);
}

void CharacterInVehicle::FinishExit(ExitType type) {
    if (_state != PassengerState::Exiting) return;
    CarSit& seat = *_sit;
    IPassenger* passenger = nullptr;
    if (seat.TryGetPassenger(passenger) && passenger == this) {
        seat.OnPassengerEvent(CarSit::EventType::FinishedExiting);
        seat.SetPassenger(nullptr);
    }
    // Everything is reset before the event goes out, so listeners find the character Outside; the
    // local reference still gives them the seat just left.
    _sit = nullptr;
    _targetSit = nullptr;
    ScheduleExit = false;
    _state = PassengerState::Outside;
    _exited.Raise(seat, type);
}

void CharacterInVehicle::OnEjectedBy(ITarget* ejector) {
    if (_state != PassengerState::Inside) return;
    // Kept in a local because Exit clears _sit when it finishes at once, as in a fast car.
    CarSit& seat = *_sit;
    // Pulled out through the own door whatever stands there: the ejector takes the seat.
    Exit(false, true);
    _ejected.Raise(seat, ejector);
}

void CharacterInVehicle::Update() {
    ChangeSit();
}

void CharacterInVehicle::ChangeSit() {
    if (!_settings.allowChangingSits || _state != PassengerState::Inside) return;
    if (_targetSit == nullptr || _sit == nullptr || _targetSit == _sit || _targetSit->IsBusy()) return;
    CarSit& old = *_sit;
    // The old seat is released before the new one is taken, and each seat gets a full pair of
    // events, though the character's own state stays Inside throughout.
    old.SetPassenger(nullptr);
    old.OnPassengerEvent(CarSit::EventType::StartedExiting);
    old.OnPassengerEvent(CarSit::EventType::FinishedExiting);
    _sit = _targetSit;
    _sit->SetPassenger(this);
    _sit->OnPassengerEvent(CarSit::EventType::StartedEntering);
    _sit->OnPassengerEvent(CarSit::EventType::FinishedEntering);
    _changedSit.Raise();
    // With no end position to slide to, there is no arrival to wait for.
    if (ScheduleExit && _sit->EndPosition() == nullptr) {
        ScheduleExit = false;
        // The new seat's exit is checked afresh; if something has moved in front of it meanwhile,
        // Exit plans another seat.
        Exit(false, false);
    }
}

bool CharacterInVehicle::TryGetSit(CarSit*& sit) const {
    sit = _sit;
    return sit != nullptr;
}

bool CharacterInVehicle::TryGetCar(Car*& car, CarSitType sitType) const {
    car = nullptr;
    // The types are matched as flags, so Any accepts a driver's or a passenger's seat. On failure
    // car is left null.
    if (_sit == nullptr || !_sit->Is(sitType)) return false;
    car = &_sit->GetCar();
    return true;
}

bool CharacterInVehicle::CanDrive(CarSit*& sit) const {
    // Filled in whatever the answer, so a non-null sit does not mean the character can drive; a
    // driver still getting in or out gets false.
    sit = _sit;
    return _sit != nullptr && _sit->Is(CarSitType::Driver) && _state == PassengerState::Inside;
}

}  // namespace game
