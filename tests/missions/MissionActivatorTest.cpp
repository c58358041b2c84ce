#include "Scripts/Missions/MissionActivator.h"
#include "Scripts/Missions/MissionDisplayManager.h"
#include "Scripts/Missions/MissionPickerBase.h"

#include "MissionLog.h"

#include "Scripts/Missions/MissionRewardConfig.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class LoggingPicker final : public game::MissionPickerBase {
public:
    LoggingPicker(MissionLog& log, std::string name, bool locked)
        : _log(log), _name(std::move(name)), _locked(locked) {}
    bool IsLocked() const override { return _locked; }
    void Hide() override { _log.Add(_name + ".Hide"); }
    void Show() override { _log.Add(_name + ".Show"); }

private:
    MissionLog& _log;
    std::string _name;
    bool _locked;
};

TEST(MissionActivator, ClosesEveryPickerWhileAMissionRunsAndReopensTheUnlockedOnes) {
    engine::World world;
    auto& activator = world.CreateGameObject("Missions").AddComponent<game::MissionActivator>();
    EXPECT_FLOAT_EQ(activator.CooldownConfig().CooldownInSeconds(), 120.0f);
    MissionLog log;
    LoggingPicker open{log, "open", false};
    LoggingPicker locked{log, "locked", true};
    activator.MissionPickers() = {&open, &locked};
    activator.StartedMission().Subscribe([&](game::MissionActivationType type) {
        log.Add(std::string("StartedMission ") +
                (type == game::MissionActivationType::Tutorial ? "Tutorial" : "other"));
        EXPECT_TRUE(activator.MissionIsInProgress());
    });
    activator.EndedMission().Subscribe([&] {
        log.Add("EndedMission");
        EXPECT_FALSE(activator.MissionIsInProgress());
    });

    activator.OnStartedMission(game::MissionActivationType::Tutorial);
    activator.OnEndedMission();
    EXPECT_EQ(log.lines,
              (Lines{"open.Hide", "locked.Hide", "StartedMission Tutorial", "open.Show", "EndedMission"}));
}

TEST(MissionDisplayManager, KeepsMissionsInTheOrderTheyRegisteredAndRefusesNull) {
    engine::World world;
    auto& manager = world.CreateGameObject("Display").AddComponent<game::MissionDisplayManager>();
    MissionLog log;
    LoggingScene scene{log};
    const game::MissionRewardConfig rewards;
    LoggingMission a{{}, rewards, scene, log};
    LoggingMission b{{}, rewards, scene, log};
    manager.Register(&b);
    manager.Register(&a);
    manager.Register(&b);
    EXPECT_EQ(manager.Data(), (std::vector<game::IMissionDisplayData*>{&b, &a}));
    manager.Unregister(&b);
    EXPECT_EQ(manager.Data(), (std::vector<game::IMissionDisplayData*>{&a}));
    for (auto call : {&game::MissionDisplayManager::Register, &game::MissionDisplayManager::Unregister}) {
        try {
            (manager.*call)(nullptr);
            FAIL() << "no error";
        } catch (const engine::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), "data");
        }
    }
}

}  // namespace
