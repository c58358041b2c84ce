/*
 * Reads the settings file and then the mission files into checked definitions, so their users need
 * not look names up again. The constructor hands each file to a MissionReader, which takes spot
 * sets first, then the killing part, then the extensions, because the later parts name spot sets
 * and one extension reads the killing part. Names of weapons, looks, behaviours and triggers
 * become pointers to data owned elsewhere, which has to outlive the missions. Bad input ends the
 * load by an exception, so no half-read object is left.
 */
#include "Scripts/Missions/Content/MissionContent.h"

#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentReader.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace game {
namespace {

using engine::ContentReader;
using engine::CountLimits;
using engine::Limits;

// Shared by missions, rewards and picker colours, so the three accept the same spellings; there is
// no default.
Hardness ReadHardness(ContentReader& r, std::string_view key) {
    return r.RequiredEnum<Hardness>(
        key, {{"Easy", Hardness::Easy}, {"Normal", Hardness::Normal}, {"Difficult", Hardness::Difficult}});
}

// An absent key gives defaultTeam, so a caller that must know whether a team was written has to
// test for the key itself, as Killing does with Has.
Team ReadMissionTeam(ContentReader& r, std::string_view key, Team defaultTeam) {
    return r.Enum<Team>(
        key, defaultTeam,
        {{"Ally", Team::Ally}, {"Enemy", Team::Enemy}, {"None", Team::None}, {"Police", Team::Police}});
}

// Names in a mission file resolved against the rest of the content.
class MissionReader {
public:
    MissionReader(const engine::AssetRegistry& registry, const AppearanceCatalog& appearances,
                  const BehaviourContent& behaviours)
        : _registry(registry), _appearances(appearances), _behaviours(behaviours) {}

    MissionDefinition Mission(ContentReader& r, std::string id) {
        MissionDefinition m;
        m.id = std::move(id);
        m.file = r.File();
        // The id is the fallback, so it has to be set first: harbour.json without a Name is named
        // harbour.
        m.settings.name = r.String("Name", m.id);
        // The value is dropped: the call is there to reject a file whose Kind is absent or is not
        // Killing.
        r.RequiredEnum<MissionDefinition::Kind>("Kind", {{"Killing", MissionDefinition::Kind::Killing}});
        m.settings.hardness = ReadHardness(r, "Hardness");
        m.settings.statusMissionGoals = r.StringArray("Goals", CountLimits::AtLeast(1));
        m.settings.statusTarget = r.String("StatusTarget", "");
        // The key's presence turns the limit on. The range is in minutes, so 0.05 allows as little
        // as 3 seconds.
        if (r.Has("TimeLimitMinutes")) {
            m.settings.timeLimit = true;
            m.settings.minutesToFinish = r.Float("TimeLimitMinutes", 1.0f, Limits::Between(0.05, 120));
        }
        m.point = r.Int("Point", 0, Limits::Between(0, 1000));
        // Each set needs at least one spot, active or not; activity is tested only when another
        // field names the set, so an unused set may be wholly inactive.
        for (auto& [name, spots] : r.Map("Spots", [](ContentReader& s) {
                 return s.Array(
                     "At", [](ContentReader& a) { return Spot(a); }, CountLimits::AtLeast(1));
             }))
            m.spotSets.emplace(name, std::move(spots));
        // The result must be in m.killing before the extensions are read, since EnoughKilling
        // looks up its targets there.
        m.killing = r.Object("Killing", [&](ContentReader& k) { return Killing(k, m); });
        m.extensions = r.Array("Extensions", [&](ContentReader& e) { return Extension(e, m); });
        return m;
    }

private:
    static MissionSpot Spot(ContentReader& r) {
        return MissionSpot{.offset = r.RequiredVec2("Offset", Limits::Between(-200, 200)),
                           .active = r.Bool("Active", true),
                           .leader = r.Bool("Leader", false)};
    }

    // Names a spot set of the mission that has at least one active spot.
    static std::string ActiveSpots(ContentReader& r, std::string_view key, const MissionDefinition& m) {
        std::string name = r.RequiredString(key);
        const auto found = m.spotSets.find(name);
        // The test below dereferences found, so it relies on Fail not returning.
        if (found == m.spotSets.end()) r.Fail(key, "no spot set '" + name + "' in Spots");
        // A set of two spots with Active false on both is refused; one active spot is enough.
        if (std::none_of(found->second.begin(), found->second.end(),
                         [](const MissionSpot& s) { return s.active; }))
            r.Fail(key, "spot set '" + name + "' has no active spot");
        return name;
    }

    // With required false, a field that is absent or empty gives null instead of an error; an id
    // that is not in the catalogue fails either way.
    const AppearanceConfig* Look(ContentReader& r, std::string_view key, bool required) {
        const std::string id = required ? r.RequiredString(key) : r.String(key, "");
        if (id.empty()) return nullptr;
        const AppearanceConfig* look = _appearances.Find(id);
        if (look == nullptr) r.Fail(key, "no look '" + id + "'");
        return look;
    }

    std::vector<const AppearanceConfig*> Looks(ContentReader& r, std::string_view key, CountLimits count) {
        std::vector<const AppearanceConfig*> looks;
        for (const std::string& id : r.StringArray(key, count)) {
            const AppearanceConfig* look = _appearances.Find(id);
            if (look == nullptr) r.Fail(key, "no look '" + id + "'");
            looks.push_back(look);
        }
        return looks;
    }

    const BehaviourType* Behaviour(ContentReader& r, std::string_view key, bool required) {
        const std::string id = required ? r.RequiredString(key) : r.String(key, "");
        if (id.empty()) return nullptr;
        const BehaviourDefinition* behaviour = _behaviours.FindBehaviour(id);
        if (behaviour == nullptr) r.Fail(key, "no behaviour '" + id + "' in ai/behaviours");
        return behaviour->type;
    }

    // No required flag here: a trigger is needed only in combination with other settings, so
    // callers test for null themselves.
    EasyTriggerRef Trigger(ContentReader& r, std::string_view key) {
        const std::string name = r.String(key, "");
        if (name.empty()) return nullptr;
        EasyTriggerRef trigger = _behaviours.FindTrigger(name);
        if (trigger == nullptr) r.Fail(key, "no behaviour listens for the trigger '" + name + "'");
        return trigger;
    }

    KillingDefinition Killing(ContentReader& r, const MissionDefinition& m) {
        KillingDefinition k;
        k.targets = ActiveSpots(r, "Targets", m);
        // People decides how strict the later fields are: Normal makes Behaviour and Appearance
        // required, while for Gangster, the default, both may be left out.
        k.type = r.Enum<MissionNpcType>(
            "People", MissionNpcType::Gangster,
            {{"Normal", MissionNpcType::Normal}, {"Gangster", MissionNpcType::Gangster}});
        // Only pedestrians are dressed and given a behaviour; gangsters come as their pool makes them.
        const bool dressed = k.type == MissionNpcType::Normal;
        k.hasGuard = r.Bool("HasGuard", false);
        k.playerTargetDistanceThreshold =
            r.Float("ReactWithin", k.playerTargetDistanceThreshold, Limits::AtLeast(0));
        k.killDamageType = r.Enum<KillDamageType>(
            "KillWith", KillDamageType::Any,
            {{"Any", KillDamageType::Any}, {"Weapon", KillDamageType::Weapon}, {"Car", KillDamageType::Car}});
        const std::string weapon = r.String("Weapon", "");
        if (!weapon.empty()) {
            // Get signals an unknown kind by ArgumentException; catching it here lets the error
            // point at the Weapon field of this file. Other exceptions pass through.
            try {
                k.weaponToKillWith = &WeaponContent::Get(_registry, weapon);
            } catch (const engine::ArgumentException&) {
                r.Fail("Weapon", "no weapon kind '" + weapon + "'");
            }
        }
        // Weapon stays optional for Any and Car; KillWith set to Weapon without one fails here.
        if (k.killDamageType == KillDamageType::Weapon && k.weaponToKillWith == nullptr)
            r.Fail("Weapon", "killing with a weapon needs the weapon named");
        k.runAway = r.Bool("RunAway", false);
        k.makeAggressive = r.Bool("MakeAggressive", true);
        k.targetShootTrigger = Trigger(r, "ShootTrigger");
        k.targetRunTrigger = Trigger(r, "RunTrigger");
        // MakeAggressive defaults to true, so a file that gives neither it nor ShootTrigger fails
        // here. RunAway defaults to false, so RunTrigger is needed only when fleeing is asked for.
        if (k.makeAggressive && k.targetShootTrigger == nullptr)
            r.Fail("ShootTrigger", "aggressive targets need the trigger that makes them attack");
        if (k.runAway && k.targetRunTrigger == nullptr)
            r.Fail("RunTrigger", "targets that run away need the trigger that makes them flee");
        k.disarm = r.Bool("Disarm", false);
        k.behaviour = Behaviour(r, "Behaviour", dressed);
        k.appearance = Look(r, "Appearance", dressed);
        k.otherNonLeaderAppearances = Looks(r, "OtherAppearances", {});
        // HasGuard makes both high-value fields required; without it they are still read, and a
        // wrong name still fails.
        k.highValueAppearance = Look(r, "HighValueAppearance", k.hasGuard);
        k.highValueBehaviour = Behaviour(r, "HighValueBehaviour", k.hasGuard);
        // Records whether Team was written, because the next line gives Enemy both for an absent
        // key and for a written Enemy.
        k.overrideTeam = r.Has("Team");
        k.overridingTeam = ReadMissionTeam(r, "Team", Team::Enemy);
        k.requirePoliceEscape = r.Bool("RequirePoliceEscape", false);
        return k;
    }

    // Only the settings member that matches the kind is filled; the others keep their initial
    // values.
    MissionExtensionDefinition Extension(ContentReader& r, const MissionDefinition& m) {
        using Kind = MissionExtensionDefinition::Kind;
        MissionExtensionDefinition e;
        e.kind = r.RequiredEnum<Kind>("Kind", {{"SpawnEnemies", Kind::SpawnEnemies},
                                               {"EnoughKilling", Kind::EnoughKilling},
                                               {"GangsterDriver", Kind::GangsterDriver},
                                               {"DriveCar", Kind::DriveCar}});
        switch (e.kind) {
            case Kind::SpawnEnemies: {
                SpawnEnemiesSettings& enemies = e.spawnEnemies;
                e.spots = ActiveSpots(r, "Spots", m);
                enemies.behaviour = Behaviour(r, "Behaviour", true);
                // Each enemy draws one of them.
                enemies.appearances = Looks(r, "Appearances", CountLimits::AtLeast(1));
                // There is no override flag here as in Killing: an absent Team simply means Enemy.
                enemies.overridingTeam = ReadMissionTeam(r, "Team", Team::Enemy);
                enemies.makeAggressive = r.Bool("MakeAggressive", true);
                enemies.targetShootTrigger = Trigger(r, "ShootTrigger");
                if (enemies.makeAggressive && enemies.targetShootTrigger == nullptr)
                    r.Fail("ShootTrigger", "aggressive enemies need the trigger that makes them attack");
                enemies.aggroDistance = r.Float("AggroWithin", enemies.aggroDistance, Limits::AtLeast(0));
                break;
            }
            case Kind::EnoughKilling: {
                EnoughKillingSettings& enough = e.enoughKilling;
                enough.requireDistance = r.Bool("RequireDistance", true);
                enough.shouldAdvanceMissionGoal = r.Bool("AdvanceGoal", false);
                enough.escapeDistance = r.Float("EscapeDistance", enough.escapeDistance, Limits::AtLeast(0));
                enough.hideIndicatorsForNonLeaders = r.Bool("HideNonLeaderMarkers", true);
                WarnWithoutLeaders(m);
                break;
            }
            case Kind::GangsterDriver: {
                GangsterDriverSettings& driver = e.gangsterDriver;
                // The car's place goes into spots and the path into route; each must name a set
                // with an active spot, and both may name the same one.
                e.spots = ActiveSpots(r, "Car", m);
                e.route = ActiveSpots(r, "Route", m);
                driver.throttle = r.Float("Throttle", driver.throttle, Limits::Between(0.05, 1));
                driver.maxSpeed = r.Float("MaxSpeed", driver.maxSpeed, Limits::Between(1, 40));
                driver.shootTrigger = Trigger(r, "ShootTrigger");
                // Required whatever the other values are, unlike the enemies' trigger, which
                // depends on MakeAggressive.
                if (driver.shootTrigger == nullptr)
                    r.Fail("ShootTrigger", "the gangster driver needs the trigger that makes him attack");
                driver.tryShootAfterStartTime =
                    r.Float("ShootAfterSeconds", driver.tryShootAfterStartTime, Limits::AtLeast(0));
                break;
            }
            case Kind::DriveCar:
                e.spots = ActiveSpots(r, "Car", m);
                break;
        }
        return e;
    }

    // Without leaders the extension lets the mission end as soon as the player is away.
    static void WarnWithoutLeaders(const MissionDefinition& m) {
        // at cannot throw here: ActiveSpots has already found this name among the spot sets.
        const auto& spots = m.spotSets.at(m.killing.targets);
        // A leader spot that is inactive does not count: a set whose one leader has Active false
        // still gives the warning.
        const bool anyLeader = std::any_of(spots.begin(), spots.end(),
                                           [](const MissionSpot& s) { return s.active && s.leader; });
        if (!anyLeader || m.killing.hasGuard)
            engine::log::Warning(m.file,
                                 "EnoughKilling: no leader among the targets, so getting away is enough");
    }

    const engine::AssetRegistry& _registry;
    const AppearanceCatalog& _appearances;
    const BehaviourContent& _behaviours;
};

MissionRewardConfig ReadRewards(ContentReader& r) {
    return MissionRewardConfig(r.Array(
        "Rewards",
        [](ContentReader& reward) {
            // All three fields are required, so a reward of nothing has to be written as 0.
            return MissionRewardConfig::Reward{ReadHardness(reward, "Hardness"),
                                               reward.RequiredInt("Score", Limits::Between(0, 1e6)),
                                               reward.RequiredInt("Money", Limits::Between(0, 1e6))};
        },
        CountLimits::AtLeast(1)));
}

std::vector<MissionPickerCylinder::HardnessMaterial> ReadPickerMaterials(ContentReader& r) {
    return r.Array(
        "PickerMaterials",
        [](ContentReader& material) {
            // The file gives three channels from 0 to 1 and alpha is fixed at 1: 0.2, 0.5, 1
            // becomes {0.2, 0.5, 1, 1}.
            const glm::vec3 color = material.RequiredVec3("Color", Limits::Between(0, 1));
            return MissionPickerCylinder::HardnessMaterial{.Hardness = ReadHardness(material, "Hardness"),
                                                           .Color = {color.r, color.g, color.b, 1.0f},
                                                           .Material = engine::Material::Emissive};
        },
        CountLimits::AtLeast(1));
}

}  // namespace

MissionContent::MissionContent(const std::filesystem::path& contentDir, const engine::AssetRegistry& registry,
                               const AppearanceCatalog& appearances, const BehaviourContent& behaviours) {
    const std::filesystem::path settings = contentDir / kSettingsFile;
    engine::ContentDocument::Load(settings, settings.string()).Read([&](ContentReader& r) {
        _rewards = ReadRewards(r);
        _cooldown.CooldownInMinutes = r.Float("CooldownMinutes", 2.0f, Limits::Between(0, 600));
        _pickerMaterials = ReadPickerMaterials(r);
    });
    const std::filesystem::path folder = contentDir / kMissionsFolder;
    std::vector<std::filesystem::path> files;
    // Passing an error code makes a folder that cannot be opened yield an empty loop instead of a
    // filesystem_error, and the empty list is then reported as a ContentError below.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (files.empty()) throw engine::ContentError(folder.string(), "", "no mission files (*.json)");
    // Directory order is unspecified, so sorting gives the same set of files the same mission
    // order on each run.
    std::sort(files.begin(), files.end());
    MissionReader reader(registry, appearances, behaviours);
    for (const auto& file : files) {
        const auto document = engine::ContentDocument::Load(file, file.string());
        // stem drops the extension, so harbour.json gets the id harbour. The first file that fails
        // ends the loop.
        _missions.push_back(
            document.Read([&](ContentReader& r) { return reader.Mission(r, file.stem().string()); }));
    }
}

// Compares ids exactly, in a linear scan. The pointer is into _missions, which no method changes
// after construction, so it holds as long as this object does.
const MissionDefinition* MissionContent::Find(std::string_view id) const {
    const auto found = std::find_if(_missions.begin(), _missions.end(),
                                    [id](const MissionDefinition& m) { return m.id == id; });
    return found != _missions.end() ? &*found : nullptr;
}

}  // namespace game
