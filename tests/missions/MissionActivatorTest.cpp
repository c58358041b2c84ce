/*
 * Checks how mission pickers close and reopen around a mission, how missions are registered for
 * display, and how a picker disc takes its look from a mission's hardness. The fakes write their
 * calls to a MissionLog, which lets the activator test compare the exact order of picker calls and
 * events. Each test builds its own world, so no components are shared between them.
 */
#include "Scripts/Missions/MissionActivator.h"
#include "Scripts/Missions/MissionDisplayManager.h"
#include "Scripts/Missions/MissionPickerBase.h"
#include "Scripts/Missions/MissionPickerCylinder.h"

#include "MissionLog.h"

#include "Scripts/Missions/MissionRewardConfig.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// A picker whose lock state is fixed at construction and which records its Hide and Show calls. It
// keeps a reference to the log, so the log has to outlive it.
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
    // The list holds plain addresses, so both pickers must stay alive while the activator is used.
    activator.MissionPickers() = {&open, &locked};
    activator.StartedMission().Subscribe([&](game::MissionActivationType type) {
        log.Add(std::string("StartedMission ") +
                (type == game::MissionActivationType::Tutorial ? "Tutorial" : "other"));
        // The flag must already be set when subscribers hear of the start, and already cleared
        // when they hear of the end, so a handler can rely on it.
        EXPECT_TRUE(activator.MissionIsInProgress());
    });
    activator.EndedMission().Subscribe([&] {
        log.Add("EndedMission");
        EXPECT_FALSE(activator.MissionIsInProgress());
    });

    activator.OnStartedMission(game::MissionActivationType::Tutorial);
    activator.OnEndedMission();
    // Both pickers are hidden before the start is announced, and the open one is shown again
    // before the end is announced. There is no "locked.Show", because a locked picker stays
    // closed.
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
    // b goes first so that registration order differs from declaration order. Registering it again
    // must neither add a second entry nor move it to the back, which would give a, b.
    manager.Register(&b);
    manager.Register(&a);
    manager.Register(&b);
    EXPECT_EQ(manager.Data(), (std::vector<game::IMissionDisplayData*>{&b, &a}));
    manager.Unregister(&b);
    EXPECT_EQ(manager.Data(), (std::vector<game::IMissionDisplayData*>{&a}));
    // Runs the same check on both methods through member pointers. FAIL is reached only if the
    // call returns without throwing.
    for (auto call : {&game::MissionDisplayManager::Register, &game::MissionDisplayManager::Unregister}) {
        try {
            (manager.*call)(nullptr);
            FAIL() << "no error";
        } catch (const engine::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), "data");
        }
    }
}

TEST(MissionPickerCylinder, WearsItsMissionsHardnessOrTheFirstMaterialWhenNoneMatches) {
    using Material = game::MissionPickerCylinder::HardnessMaterial;
    const engine::Color blue{0, 0, 1, 1};
    const engine::Color red{1, 0, 0, 1};
    // Difficult appears twice to show that the first match wins, and Normal is left out to
    // exercise the fallback.
    const std::vector<Material> materials{
        {game::Hardness::Easy, blue, engine::Material::Emissive},
        {game::Hardness::Difficult, red, engine::Material::Glossy},
        {game::Hardness::Difficult, blue, engine::Material::Matte},
    };
    engine::World world;
    engine::GameObject& disc = world.CreateGameObject("Disc");
    // Initialize changes this renderer, which sits on the same object as the cylinder, so the look
    // is read back from here.
    auto& renderer = disc.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder, engine::Color{});
    auto& cylinder = disc.AddComponent<game::MissionPickerCylinder>(materials);
    MissionLog log;
    LoggingScene scene{log};
    const game::MissionRewardConfig rewards;
    struct Case {
        game::Hardness hardness;
        engine::Color color;
        engine::Material material;
    };
    // One disc goes through all the rows. The Normal row follows the red one, so it also proves
    // that the fallback really applies the first record instead of leaving the previous look in
    // place.
    const Case cases[] = {
        {game::Hardness::Easy, blue, engine::Material::Emissive},
        {game::Hardness::Difficult, red, engine::Material::Glossy},  // the first of two
        {game::Hardness::Normal, blue, engine::Material::Emissive},  // none: the first record
    };
    for (const Case& c : cases) {
        game::MissionSettings settings;
        settings.hardness = c.hardness;
        LoggingMission mission{settings, rewards, scene, log};
        cylinder.Initialize(mission);
        EXPECT_EQ(renderer.GetColor(), c.color) << static_cast<int>(c.hardness);
        EXPECT_EQ(renderer.GetMaterial(), c.material) << static_cast<int>(c.hardness);
    }
    try {
        // An empty list would leave the fallback without a first record, so it has to be refused
        // when the component is created, with the parameter named in the error.
        disc.AddComponent<game::MissionPickerCylinder>(std::vector<Material>{});
        FAIL() << "no error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "hardnessMaterials");
    }
}

}  // namespace
