#pragma once

#include "Scripts/Missions/Content/MissionDefinition.h"
#include "Scripts/Missions/MissionCooldownConfig.h"
#include "Scripts/Missions/MissionPickerCylinder.h"
#include "Scripts/Missions/MissionRewardConfig.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {
class AssetRegistry;
}

namespace game {

class AppearanceCatalog;
class BehaviourContent;

// The missions of content/missions: settings.json with the rewards by hardness and the pickers'
// cooldown and the colours of the discs marking the missions, and one mission per file of missions/placed
// (its id is the file name). Each is checked as it is read: a bad value, a name of no weapon, look,
// behaviour, trigger or spot set is a ContentError naming the file and the field.
class MissionContent {
public:
    static constexpr std::string_view kSettingsFile = "missions/settings.json";
    static constexpr std::string_view kMissionsFolder = "missions/placed";

    MissionContent(const std::filesystem::path& contentDir, const engine::AssetRegistry& registry,
                   const AppearanceCatalog& appearances, const BehaviourContent& behaviours);

    const MissionRewardConfig& Rewards() const { return _rewards; }
    const MissionCooldownConfig& Cooldown() const { return _cooldown; }
    // The colours of the discs that mark the missions, by hardness; at least one.
    const std::vector<MissionPickerCylinder::HardnessMaterial>& PickerMaterials() const {
        return _pickerMaterials;
    }
    const std::vector<MissionDefinition>& Missions() const { return _missions; }
    // Null when there is none of that id.
    const MissionDefinition* Find(std::string_view id) const;

private:
    MissionRewardConfig _rewards;
    MissionCooldownConfig _cooldown;
    std::vector<MissionPickerCylinder::HardnessMaterial> _pickerMaterials;
    std::vector<MissionDefinition> _missions;
};

}  // namespace game
