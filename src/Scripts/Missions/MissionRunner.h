#pragma once

#include "Engine/Core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class IMissionExtension;
class Mission;
class MissionDisplayManager;

// A placed mission in the scene: owns it and its extensions, runs it every frame while started
// and lists it with the display manager while enabled.
class MissionRunner final : public engine::Component {
public:
    MissionRunner(std::string id, std::unique_ptr<Mission> mission,
                  std::vector<std::unique_ptr<IMissionExtension>> extensions);
    ~MissionRunner() override;

    // The content's id of the mission.
    const std::string& Id() const { return _id; }
    Mission& GetMission() const { return *_mission; }
    const std::vector<std::unique_ptr<IMissionExtension>>& Extensions() const { return _extensions; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string _id;
    std::unique_ptr<Mission> _mission;
    std::vector<std::unique_ptr<IMissionExtension>> _extensions;
    MissionDisplayManager* _displayManager = nullptr;
};

}  // namespace game
