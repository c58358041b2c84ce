#pragma once

#include "Plugins/FSA/EditorUtils/IFsaVisualizer.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class CarEnter;
class CharacterInVehicle;

// Shows a character's passenger state machine in the debug overlay, beside the CharacterInVehicle
// it watches, and plays its moves from there: getting into the nearest car, the ends of the
// getting-in and getting-out clips, a walking exit and a jump.
class PassengerStateVisualizer : public engine::Behaviour, public IFsaVisualizer {
public:
    static constexpr const char* kEnter = "Enter nearest car";
    static constexpr const char* kFinishEntering = "Finish entering";
    static constexpr const char* kExit = "Exit";
    static constexpr const char* kJumpOut = "Jump out";
    static constexpr const char* kFinishExiting = "Finish exiting";

    bool Describe(FsaDiagram& diagram) const override;
    bool FireTrigger(std::string_view trigger) override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _passenger = nullptr;
    CarEnter* _enter = nullptr;
};

}  // namespace game
