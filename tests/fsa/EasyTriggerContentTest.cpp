/*
 * Writes three small JSON triggers into a temporary folder, loads them through an asset registry
 * and checks the identity, name and text of what comes back. The fixture's constructor writes the
 * files and registers the reader, so a test only has to call LoadAll before its first Get.
 */
#include "Engine/Content/AssetRegistry.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct TriggerContent : ::testing::Test {
    TriggerContent() {
        fs::create_directories(dir / "triggers" / "other");
        Write("triggers/Noise.json", R"({"overrideName": true, "overridenName": "Heard something"})");
        Write("triggers/Calm.json", R"({})");
        // The id in the JSON wins over the file name, so this asset is found as Scream and not as
        // Panic. It also shows that subfolders are searched.
        Write("triggers/other/Panic.json", R"({"id": "Scream"})");
        registry.RegisterType<game::EasyTrigger>("EasyTrigger", "triggers", game::EasyTrigger::Read);
    }
    ~TriggerContent() override { fs::remove_all(dir); }

    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("mm-triggers-" + std::to_string(::getpid()));
    engine::AssetRegistry registry;
};

TEST_F(TriggerContent, EachIdIsOneSharedAssetNamedByItsId) {
    registry.LoadAll(dir);
    const auto noise = registry.Get<game::EasyTrigger>("Noise");
    EXPECT_EQ(noise.get(), registry.Get<game::EasyTrigger>("Noise").get());
    EXPECT_EQ(noise->Name(), "Noise");
    EXPECT_EQ(noise->ToString(), "Heard something");
    const auto calm = registry.Get<game::EasyTrigger>("Calm");
    EXPECT_FALSE(calm->OverrideName());
    EXPECT_EQ(calm->OverridenName(), "Trigger");
    EXPECT_EQ(calm->ToString(), "Calm");
    EXPECT_EQ(registry.Get<game::EasyTrigger>("Scream")->Name(), "Scream");
}

}  // namespace
