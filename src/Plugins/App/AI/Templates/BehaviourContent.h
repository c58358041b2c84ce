#pragma once

#include "Plugins/App/AI/BehaviourDistribution.h"
#include "Plugins/App/AI/BehaviourType.h"
#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/DecisionTree/HitTriggerConditions.h"
#include "Plugins/App/AI/Templates/BehaviourDefinition.h"
#include "Plugins/App/AI/Templates/DriverKit.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetRegistry;
}

namespace game {

class AppearanceCatalog;

// The cars the game scene sets driving, and their drivers.
struct TrafficDefinition {
    int carsInScene = 0;
    std::vector<std::string> carKinds;  // by car name, taken in turn
    DriverSettings driver;
    BehaviourDistribution drivers;
};

// The people's behaviours from content/ai: one automaton per file of ai/behaviours (its id is the
// file name), and ai/people.json with the danger memory every person carries and a behaviour
// distribution per district ("Default" for the others). Everything is checked as it is read: a
// bad value is a ContentError naming the file and the field. Owns the trigger, type and
// condition assets the people point at, so it must outlive them.
class BehaviourContent {
public:
    static constexpr std::string_view kBehavioursFolder = "ai/behaviours";
    static constexpr std::string_view kPeopleFile = "ai/people.json";
    static constexpr std::string_view kDefaultDistrict = "Default";

    // registry: the weapon kinds, already loaded; appearances: the looks' collections.
    BehaviourContent(const std::filesystem::path& contentDir, const engine::AssetRegistry& registry,
                     const AppearanceCatalog& appearances);
    BehaviourContent(const BehaviourContent&) = delete;
    BehaviourContent& operator=(const BehaviourContent&) = delete;

    const std::vector<std::unique_ptr<BehaviourDefinition>>& Behaviours() const { return _behaviours; }
    // Null when there is none of that id.
    const BehaviourDefinition* FindBehaviour(std::string_view id) const;
    const BehaviourDistribution& DistributionFor(std::string_view districtName) const;
    DangerMemory::Settings MemorySettings(DangerEventBus& bus) const;
    // How many people the game scene puts at the city's person points.
    int PeopleInScene() const { return _peopleInScene; }
    // The path search budget of the scene's navigation.
    int PathIterationsPerFrame() const { return _pathIterationsPerFrame; }
    // ai/people.json's "Traffic"; no cars when it has none.
    const TrafficDefinition& Traffic() const { return _traffic; }
    // The trigger asset of that name; null when no automaton uses it.
    EasyTriggerRef FindTrigger(std::string_view name) const;

private:
    friend class BehaviourReader;

    std::map<std::string, std::unique_ptr<EasyTrigger>, std::less<>> _triggers;
    std::vector<std::unique_ptr<BehaviourType>> _types;
    std::vector<std::unique_ptr<HitTriggerCondition>> _conditions;
    std::vector<std::unique_ptr<BehaviourDefinition>> _behaviours;
    std::map<std::string, BehaviourDistribution, std::less<>> _distributions;
    std::vector<const HitTriggerCondition*> _memoryConditions;
    std::vector<DangerMemory::TeamPriority> _priorities;
    TrafficDefinition _traffic;
    int _peopleInScene = 0;
    int _pathIterationsPerFrame = 100;
};

}  // namespace game
