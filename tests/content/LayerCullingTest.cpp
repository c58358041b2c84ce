/*
 * Checks that per-layer draw distances reach the camera and that the settings file behind them is
 * read strictly. The first test hands settings straight to the component and reads the camera
 * back. The second loads them through a ContentCopy, then overwrites that copy with a bad layer
 * name and inspects the error.
 */
#include "ContentCopy.h"

#include "Plugins/App/Graphics/GraphicsPerLayerCulling.h"
#include "Plugins/App/Shared/GameLayers.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::GameLayer;
using game::LayerIndex;

TEST(LayerCulling, EachNamedLayerGetsItsDistanceOnTheCameraAndTheRestKeepTheirs) {
    game::RegisterGameLayers();
    engine::World world{engine::WorldOptions{.headless = true}};
    engine::GameObject& eye = world.CreateGameObject("Eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    // This is a copy, so the edit reaches the camera only through SetLayerCullDistances. Car is
    // left out of the settings below, so its 300 shows whether unnamed layers are overwritten.
    auto distances = camera.LayerCullDistances();
    distances[LayerIndex(GameLayer::Car)] = 300.0f;
    camera.SetLayerCullDistances(distances);

    // No frame runs before the checks, so the component has to apply its settings while it is
    // being added.
    eye.AddComponent<game::GraphicsPerLayerCulling>(
        std::vector<game::LayerCullSetting>{{"Character", 90.0f}, {"CityDetail", 120.0f}});
    const auto& culled = camera.LayerCullDistances();
    EXPECT_EQ(culled[LayerIndex(GameLayer::Character)], 90.0f);
    EXPECT_EQ(culled[LayerIndex(GameLayer::CityDetail)], 120.0f);
    EXPECT_EQ(culled[LayerIndex(GameLayer::Car)], 300.0f);
    EXPECT_EQ(culled[LayerIndex(GameLayer::Default)], 0.0f);
    // Layer registration outlives the world, so it is undone for the tests that follow.
    engine::Physics::ResetLayers();
}

TEST(LayerCulling, TheGamesSettingsLoadAndALayerNobodyHasIsAContentErrorNamingTheField) {
    ContentCopy copy;
    const auto settings = game::LoadLayerCulling(copy.Path("graphics/culling.json"));
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(settings.empty());
    for (const auto& setting : settings)
        EXPECT_TRUE(game::GameLayerNamed(setting.LayerName)) << setting.LayerName;

    // Only the second entry is wrong, so the error has to carry index 1, counted from zero.
    copy.Write("graphics/culling.json", R"({"LayerCulling": [{"LayerName": "Character", "Distance": 90},
                                                              {"LayerName": "Pedestrians", "Distance": 90}]})");
    try {
        game::LoadLayerCulling(copy.Path("graphics/culling.json"));
        ADD_FAILURE() << "an unknown layer was taken";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), copy.Path("graphics/culling.json").string());
        EXPECT_NE(std::string(error.what()).find("LayerCulling[1].LayerName"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("Pedestrians"), std::string::npos) << error.what();
    }
}

}  // namespace
