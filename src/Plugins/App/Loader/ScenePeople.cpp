/*
 * Fills the game scene with people who have a behaviour and can be armed.
 * PlacePeopleAtPersonPoints picks the points nearest the start and calls PlacePersonWithBehaviour
 * for each, with the district of the point and that district's distribution. There the person is
 * built with looks, weapons, behaviour and danger broadcasts, and then told his district. The
 * behaviour content must be loaded before, since it gives the number of people, the distributions
 * and the driver settings.
 */
#include "Plugins/App/Loader/ScenePeople.h"

#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/AI/Templates/BehaviourKit.h"
#include "Plugins/App/Animations/Templates/AnimatedPerson.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/City/CityDistricts.h"
#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/City/CityPoints.h"
#include "Plugins/App/City/District.h"
#include "Plugins/App/City/IDistrictConstructee.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_OnMiss_BroadcastDanger.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_WhenHoldingGun_BroadcastDanger.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace game {
namespace {

// Joins the looks of both collections into one list of pointers, pedestrians first. A collection
// the catalog lacks adds nothing, so the list may be shorter or even empty.
std::vector<const AppearanceConfig*> Looks(const GameContent& content) {
    std::vector<const AppearanceConfig*> looks;
    for (const char* collection : {"pedestrians", "gangsters"}) {
        if (const AppearanceCollection* found = content.appearances.FindCollection(collection))
            looks.insert(looks.end(), found->Appearances().begin(), found->Appearances().end());
    }
    return looks;
}

}  // namespace

// The id is the position in the city's list: if "Humanoid" were its third entry, the id would be
// 2. Reordering that list changes the id, so it is looked up and not written down as a number.
int WalkerAgentTypeId() {
    // Meshes are added in the order of the city's agent types, once the scene is built.
    const std::vector<engine::NavAgentType> agentTypes = CityAgentTypes();
    const auto walker =
        std::find_if(agentTypes.begin(), agentTypes.end(),
                     [](const engine::NavAgentType& type) { return type.Name == "Humanoid"; });
    // Without this check the result would be the length of the list, an id that belongs to no
    // agent type.
    if (walker == agentTypes.end()) throw engine::ArgumentException("Agent type Humanoid does not exist.");
    return static_cast<int>(walker - agentTypes.begin());
}

Character& PlacePersonWithBehaviour(engine::World& world, GameContent& content, District* district,
                                    const BehaviourDistribution& distribution, glm::vec3 position,
                                    glm::quat rotation, const std::string& name) {
    const std::vector<const AppearanceConfig*> looks = Looks(content);
    const WeaponConfig& fists = WeaponContent::Get(content.registry, "fists");
    // The cast is not checked at run time, so the content under "pistol" has to be a gun.
    const auto& pistol = static_cast<const GunConfig&>(WeaponContent::Get(content.registry, "pistol"));
    const WeaponLoadoutSettings loadout{.kinds = {.fists = &fists, .pistol = &pistol},
                                        .defaultProjectiles = {{&fists, 0}, {&pistol, 36}}};
    BehaviourKit::Settings kit{.content = content.behaviours.get(),
                               .distribution = &distribution,
                               .bus = &content.bus,
                               .agentTypeId = WalkerAgentTypeId(),
                               .agent = {},
                               .driver = &content.behaviours->Traffic().driver};
    // The place, the behaviour and both broadcasts are set inside the builder, so they are in
    // place when Instantiate returns the person.
    engine::GameObject& person = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& built =
            BuildAnimatedPerson(w, HumanoidRole::Pedestrian, looks, loadout, content.bus,
                                content.destroyedBus, PersonTemplate::kWalkerName);
        built.GetTransform().SetPositionAndRotation(position, rotation);
        BehaviourKit::Add(built, kit);
        built.AddComponent<CharacterArsenal_OnMiss_BroadcastDanger>(&content.bus);
        built.AddComponent<CharacterArsenal_WhenHoldingGun_BroadcastDanger>(&content.bus);
        return built;
    });
    // Replaces the name he got while being built, so that each person can be told apart.
    person.SetName(name);
    // The district comes after the building, because his parts must exist before they can be
    // handed one. With no district this is skipped.
    if (district != nullptr) {
        std::vector<IDistrictConstructee*> constructees;
        person.GetComponentsInChildren(constructees, true);
        for (IDistrictConstructee* constructee : constructees) constructee->Construct(*district);
    }
    return *person.GetComponent<Character>();
}

// Works on the points found in the world at the time of the call, so the city has to be built
// first. The result is ordered from the nearest person to the farthest.
std::vector<Character*> PlacePeopleAtPersonPoints(engine::World& world, GameContent& content,
                                                  const CityModel& city, glm::vec3 start) {
    std::vector<PersonPoint*> points;
    world.FindObjectsOfType(points);
    const auto distance = [&](const PersonPoint* point) {
        return glm::distance(point->GetTransform().Position(), start);
    };
    // Stable, so points equally far from the start keep the order in which they were found and the
    // cut below does not pick among them at random.
    std::stable_sort(points.begin(), points.end(),
                     [&](const PersonPoint* a, const PersonPoint* b) { return distance(a) < distance(b); });
    // The smaller number counts: of 40 points with 25 people wanted the nearest 25 stay, while 10
    // points with 25 wanted give 10 people. Without the minimum the list would grow by null
    // pointers, which the loop below would follow.
    points.resize(std::min(points.size(), static_cast<std::size_t>(content.behaviours->PeopleInScene())));

    const CityDistricts districts = CityDistricts::Of(world);
    std::vector<Character*> people;
    for (const PersonPoint* point : points) {
        // The point holds an index into the city's districts; at() throws for one out of range.
        // The name found there leads to both the district and its distribution.
        const std::string& districtName = city.Districts.at(static_cast<std::size_t>(point->District())).Name;
        // The name takes the size of the list before this person joins it, so the first is
        // "Pedestrian 0".
        people.push_back(&PlacePersonWithBehaviour(
            world, content, districts.Named(districtName), content.behaviours->DistributionFor(districtName),
            point->GetTransform().Position(), point->GetTransform().Rotation(),
            "Pedestrian " + std::to_string(people.size())));
    }
    return people;
}

}  // namespace game
