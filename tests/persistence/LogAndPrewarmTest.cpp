/*
 * Checks two helpers that sit beside the money container on its game object: one logs why a save
 * could not be read, the other loads the model without being asked. The first test captures log
 * lines around a load of a damaged file, the second watches for the file a first load creates.
 */
#include "SaveFolder.h"

#include "Plugins/App/Persistence/MoneyAndScores/MoneyAndScoresContainerPrewarm.h"
#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyAndScoreContainer.h"
#include "Plugins/Persistence/ModelSerializationLog.h"

#include "Engine/Core/GameObject.h"

namespace {

class LogAndPrewarm : public SaveFolder {};

// The log reports an unreadable save in two lines at the level it is given.
TEST_F(LogAndPrewarm, AnUnreadableSaveIsLoggedAtTheChosenLevel) {
    using Level = game::ModelSerializationLog::LogLevel;
    const std::pair<Level, engine::log::Level> levels[] = {{Level::Default, engine::log::Level::Info},
                                                           {Level::Warning, engine::log::Level::Warning},
                                                           {Level::Error, engine::log::Level::Error}};
    for (const auto& [level, expected] : levels) {
        // Loading replaces a damaged save with a fresh one, so it is damaged anew for each level.
        Write(dir / "money.save", "damaged");
        std::vector<std::string> lines;
        // This takes the place of the fixture's listener, so errors stays empty from here on. It
        // refers to lines and must be removed before they go.
        engine::log::SetListener([&](engine::log::Level at, std::string_view, std::string_view message) {
            if (at == expected) lines.emplace_back(message);
        });
        engine::World world;
        engine::GameObject& object = world.CreateGameObject("Money");
        object.AddComponent<game::BinaryModelSerializer>("money.save");
        object.AddComponent<game::ModelSerializationLog>(level);
        object.AddComponent<game::PersistentMoneyAndScoreContainer>().Model();
        engine::log::SetListener({});
        const auto said = std::find(lines.begin(), lines.end(), "Cannot not deserialize model because:");
        // These two must stop the test on failure, because said[1] is read next.
        ASSERT_NE(said, lines.end()) << static_cast<int>(level);
        ASSERT_NE(said + 1, lines.end());
        EXPECT_EQ(said[1], "not a save file (bad magic)");
    }
}

TEST_F(LogAndPrewarm, ThePrewarmLoadsTheModelOneFrameAfterStart) {
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Money");
    object.AddComponent<game::BinaryModelSerializer>("money.save");
    object.AddComponent<game::PersistentMoneyAndScoreContainer>();
    object.AddComponent<game::MoneyAndScoresContainerPrewarm>();
    world.RunFrame(0.1f);
    EXPECT_FALSE(std::filesystem::exists(dir / "money.save"));
    // Nothing here calls Model(), so the file can only come from the prewarm, in the second frame.
    world.RunFrame(0.1f);
    EXPECT_TRUE(std::filesystem::exists(dir / "money.save"));  // a first run writes the fresh model
}

}  // namespace
