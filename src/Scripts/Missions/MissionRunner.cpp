/*
 * Ties a mission to its scene object: Awake finds the display manager and gives the mission the
 * object's position, enabling and disabling list and unlist it, and Update passes it the frame
 * time.
 */
#include "Scripts/Missions/MissionRunner.h"

#include "Plugins/Validation/ValidationExtensions.h"
#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/Mission.h"
#include "Scripts/Missions/MissionDisplayManager.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace game {

MissionRunner::MissionRunner(std::string id, std::unique_ptr<Mission> mission,
                             std::vector<std::unique_ptr<IMissionExtension>> extensions)
    : _id(std::move(id)), _mission(std::move(mission)), _extensions(std::move(extensions)) {
    // The mission stores bare pointers; _extensions owns the objects behind them, so it must not
    // drop any while the mission runs.
    for (const auto& extension : _extensions) _mission->AddExtension(*extension);
}

MissionRunner::~MissionRunner() = default;

void MissionRunner::Awake() {
    ValidationExtensions::RequireAnywhere(this, _displayManager);
    _mission->SetPosition(GetTransform().Position());
}

void MissionRunner::OnEnable() {
    _displayManager->Register(_mission.get());
}

void MissionRunner::OnDisable() {
    _displayManager->Unregister(_mission.get());
}

void MissionRunner::Update() {
    _mission->Run(GetWorld().GetTime().DeltaTime());
}

}  // namespace game
