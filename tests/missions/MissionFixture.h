/*
 * Gives mission tests the running game scene together with shortcuts to its missions, pools and
 * targets. Missions are started by id through the debug starter; each has a runner, which holds
 * the mission and its extensions. Hits and kills go to a target's character directly, without
 * anybody having to aim. The lookups throw or dereference at once instead of returning null, so a
 * wrong id or a missing pool stops the test where it happens.
 */
#pragma once

#include "e2e/GameFixture.h"

#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/Spawning/Pools/CharacterPool.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Scripts/Missions/Content/MissionContent.h"
#include "Scripts/Missions/Debug/DebugMissionStarter.h"
#include "Scripts/Missions/Extensions/SpawnEnemiesMissionExtension.h"
#include "Scripts/Missions/IPoliceWatch.h"
#include "Scripts/Missions/Kinds/KillingBase.h"
#include "Scripts/Missions/Kinds/MissionPeople.h"
#include "Scripts/Missions/Kinds/MissionTargetMarker.h"
#include "Scripts/Missions/MissionRunner.h"
#include "Scripts/Missions/MissionTags.h"
#include "Scripts/Missions/SessionMissionScene.h"

#include <set>
#include <stdexcept>
#include <string>

namespace mission_test {

// A cast of null gives null, so both a missing state and a state that is not an engine object come
// out as "none".
inline std::string StateName(const game::IState<game::EasyTriggerRef>* state) {
    const auto* object = dynamic_cast<const engine::Object*>(state);
    return object != nullptr ? object->Name() : "none";
}

using Result = game::DebugMissionStarter::Result;

// The game scene with its placed missions, started through the debug starter as a picker would.
class MissionFixture : public GameFixture {
protected:
    // A resumed session puts the player back on the first frames; teleports come after that.
    MissionFixture() { Frames(2); }

    game::DebugMissionStarter& Starter() { return *scene.missions; }
    game::MissionRunner& Runner(const std::string& id) {
        for (game::MissionRunner* runner : Starter().Missions())
            if (runner->Id() == id) return *runner;
        throw std::runtime_error("no mission " + id);
    }
    // A refused start is recorded as a failure but does not stop the test. The cast to a reference
    // throws if the mission is not a killing mission.
    game::KillingBase& Start(const std::string& id) {
        EXPECT_TRUE(Starter().Start(id)) << id;
        return dynamic_cast<game::KillingBase&>(Runner(id).GetMission());
    }
    // The pool is found through the tag component on its own object, which tells it from the other
    // character pools in the world.
    game::spawning::CharacterPool& GangsterPool() {
        return *world.FindObjectOfType<game::GangsterNpcPoolTag>()
                    ->GetGameObject()
                    .GetComponent<game::spawning::CharacterPool>();
    }
    game::spawning::CharacterPool& PedestrianPool() {
        return *world.FindObjectOfType<game::MissionPedestrianPoolTag>()
                    ->GetGameObject()
                    .GetComponent<game::spawning::CharacterPool>();
    }
    // Handed out and not given back.
    static std::size_t OutCount(const game::spawning::CharacterPool& pool) {
        // With room for 10 people and 7 of them available, 3 are out.
        return pool.CurrentCapacity() - pool.AvailableCount();
    }
    const game::WeaponConfig* Weapon(const char* id) {
        return &game::WeaponContent::Get(content.registry, id);
    }
    // A hit from nobody in particular, so the kill pays nothing of its own.
    static void Hit(const game::KillingTarget& target, game::DamageType type,
                    const game::WeaponConfig* weapon, float damage) {
        target.GetCharacter().Hit(game::DangerArgs(damage, type, glm::vec3(0, 0, 1), nullptr, weapon));
    }
    // Far more damage than a person can take, with no weapon named. A test that cares about the
    // weapon or the type of damage calls Hit instead.
    static void Kill(const game::KillingTarget& target) {
        Hit(target, game::DamageType::Gun, nullptr, 10000.0f);
    }
    void PutPlayerAt(glm::vec3 place) {
        scene.player->GetTransform().SetPosition(place);
        // One frame lets the scene take notice of the new place before the test goes on.
        Frames(1);
    }
    static int VisibleMarkers(const game::KillingBase& mission) {
        int visible = 0;
        for (const game::KillingTarget& target : mission.Targets())
            visible += target.TargetMarkerIsVisible() ? 1 : 0;
        return visible;
    }
};

}  // namespace mission_test
