#include "render/XvfbDisplay.h"

#include "Plugins/App/Persistence/MoneyAndScores/MoneyAndScoreModel.h"
#include "Plugins/App/Persistence/Session/SessionModel.h"
#include "Plugins/App/Persistence/Upgrades/UpgradesModel.h"
#include "Plugins/App/Upgrades/UpgradesSettings.h"
#include "Plugins/Persistence/Serialization/ModelCodec.h"

#include "Engine/Util/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kRocketKill = std::string(MM_E2E_DIR) + "/rocket-kill.txt";
const std::string kBuyFromOverlay = std::string(MM_E2E_DIR) + "/buy-from-overlay.txt";
const std::filesystem::path kUpgradesFile =
    std::filesystem::path(MM_CONTENT_DIR) / "upgrades" / "upgrades.json";

// The summary line, and the log too when asked.
std::string RunGame(const std::string& arguments, bool withLog = false) {
    const std::string command = "'" MM_GAME_BINARY "' " + arguments + (withLog ? " 2>&1" : " 2>/dev/null");
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    ::pclose(pipe);
    return output;
}

class Saves : public testing::Test {
protected:
    Saves() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mm-e2e-saves-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    ~Saves() override { std::filesystem::remove_all(dir); }

    std::string DataDir() const { return " --data-dir '" + dir.string() + "'"; }
    // The wallet as the save file holds it now; -1 while there is none.
    std::int64_t StoredMoney() const {
        const auto bytes = engine::ReadFile(dir / "money-and-scores.save");
        if (!bytes) return -1;
        return game::ModelCodec(game::ModelForm::Binary).Decode<game::MoneyAndScoreModel>(*bytes).Money;
    }

    // The health level as the upgrades save holds it now; -1 while there is none.
    int StoredHealthLevel() const {
        const auto bytes = engine::ReadFile(dir / "upgrades.save");
        if (!bytes) return -1;
        return game::ModelCodec(game::ModelForm::Binary).Decode<game::UpgradesModel>(*bytes).MaxHealthLevel;
    }

    // Plays the script with this test's data folder until saved() holds (60 s at most), a moment
    // longer, still saving, then kills the game with SIGKILL. False when it ended by itself first.
    bool KillMidPlay(bool headless, const std::string& script, const std::function<bool()>& saved) const {
        const std::string dataDir = dir.string();
        const pid_t game = ::fork();
        if (game == 0) {
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            std::vector<const char*> arguments{MM_GAME_BINARY, "--frames",   "100000000",    "--input",
                                               script.c_str(), "--data-dir", dataDir.c_str()};
            if (headless) arguments.push_back("--headless");
            arguments.push_back(nullptr);
            ::execv(MM_GAME_BINARY, const_cast<char* const*>(arguments.data()));
            ::_exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!saved() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        return WIFSIGNALED(status);
    }

    std::filesystem::path dir;
};

// A citizen shot down pays 5 into the wallet; the next start with the same folder has it.
TEST_F(Saves, MoneyEarnedInOneRunIsThereInTheNext) {
    EXPECT_NE(
        RunGame("--headless --frames 300 --input '" + kRocketKill + "'" + DataDir()).find("\"money\":5,"),
        std::string::npos);
    EXPECT_EQ(StoredMoney(), 5);
    EXPECT_NE(RunGame("--headless --frames 10" + DataDir()).find("\"money\":5,"), std::string::npos);
}

// Killed in the middle of play, after the kill was paid: the next start has the money.
TEST_F(Saves, AGameKilledMidPlayLosesNothingThatWasWritten) {
    ASSERT_TRUE(KillMidPlay(true, kRocketKill, [this] { return StoredMoney() == 5; }))
        << "the game ended before it was killed";
    EXPECT_EQ(StoredMoney(), 5);
    EXPECT_NE(RunGame("--headless --frames 10" + DataDir()).find("\"money\":5,"), std::string::npos);
}

nlohmann::json Summary(const std::string& output) {
    const std::size_t start = output.find("{\"frames\"");
    if (start == std::string::npos) return {};
    return nlohmann::json::parse(output.substr(start, output.find('\n', start) - start));
}

// Free play quit in the middle resumes with its score and place; a session ended with Escape
// starts the next one fresh, even though leaving the scene writes the save once more.
TEST_F(Saves, AnInterruptedSessionResumesAndAnEndedOneStartsFresh) {
    const nlohmann::json fresh = Summary(RunGame("--headless --frames 10" + DataDir()));
    const nlohmann::json played =
        Summary(RunGame("--headless --frames 400 --input '" + kRocketKill + "'" + DataDir()));
    ASSERT_EQ(played["session"]["score"], 10);
    const nlohmann::json resumed = Summary(RunGame("--headless --frames 10" + DataDir()));
    EXPECT_EQ(resumed["session"]["score"], 10);
    for (int axis : {0, 2}) {
        EXPECT_NEAR(resumed["player"]["position"][axis].get<double>(),
                    played["player"]["position"][axis].get<double>(), 0.05);
    }
    RunGame("--headless --frames 20 --input '" + std::string(MM_E2E_DIR) + "/end-session.txt'" + DataDir());
    const nlohmann::json after = Summary(RunGame("--headless --frames 10" + DataDir()));
    // Ending offered the 10 to free play's stored total, which seeds the next session.
    EXPECT_EQ(after["session"]["score"], 10);
    EXPECT_EQ(after["player"]["position"], fresh["player"]["position"]);
}

// Values the scene cannot take are skipped with a warning and the game starts where it always does.
TEST_F(Saves, BadSessionValuesAreSkippedWithAWarning) {
    const nlohmann::json fresh = Summary(RunGame("--headless --frames 10" + DataDir()));
    game::SessionModel bad;
    bad.PositionIsValid = true;
    bad.Position = {std::nanf(""), 0.0f, 1.0f};
    bad.Weapons = {{"pistol", -5}, {"laser", 3}};
    bad.EquippedWeaponIndex = -1;
    engine::WriteFileAtomically(dir / "session.save", game::ModelCodec(game::ModelForm::Binary).Encode(bad));
    const std::string output = RunGame("--headless --frames 10" + DataDir(), true);
    for (const char* warning :
         {"SAVE: found invalid position", "SAVE: found invalid ammo=-5 for weapon ID=pistol",
          "SAVE: found invalid weapon ID=laser", "SAVE: found invalid weapon index=-1"}) {
        EXPECT_NE(output.find(warning), std::string::npos) << warning;
    }
    const nlohmann::json summary = Summary(output);
    EXPECT_EQ(summary["player"]["position"], fresh["player"]["position"]);
    EXPECT_EQ(summary["player"]["weapon"], "fists");
}

// The overlay draws only in a window: these runs need an X display.
class OverlaySaves : public Saves {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the GL driver leaks at exit";
#endif
        const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
        if (!display.Available()) GTEST_SKIP() << "no X server for the windowed run: " << display.Problem();
    }
};

// The script opens the F1 overlay, earns money with its +10000 and buys a health level with the
// Buy beside it. After the game quits, the next start has the level and what was left of the money.
TEST_F(OverlaySaves, AnUpgradeBoughtFromTheOverlayIsThereAfterTheGameQuits) {
    const nlohmann::json played =
        Summary(RunGame("--frames 60 --input '" + kBuyFromOverlay + "'" + DataDir()))["player"];
    ASSERT_EQ(played["upgrades"]["health"], 1) << played.dump();
    EXPECT_GT(played["wallet"].get<std::int64_t>(), 0);
    EXPECT_LT(played["wallet"].get<std::int64_t>(), 10000);
    const nlohmann::json next = Summary(RunGame("--headless --frames 10" + DataDir()))["player"];
    EXPECT_EQ(next["upgrades"], played["upgrades"]);
    EXPECT_EQ(next["wallet"], played["wallet"]);
    // The bought level works on the player at once and again after the restart.
    const game::UpgradesSettings tables = game::UpgradesSettings::Load(kUpgradesFile);
    const float levelOne = tables.health.GetMaxHealth(1);
    EXPECT_GT(levelOne, tables.health.GetMaxHealth(0));
    EXPECT_EQ(played["max_health"].get<float>(), levelOne);
    EXPECT_EQ(next["max_health"].get<float>(), levelOne);
}

// The same purchase, and the game killed in the middle of play a moment after: nothing is lost.
TEST_F(OverlaySaves, AnUpgradeBoughtFromTheOverlayIsThereAfterTheGameIsKilled) {
    ASSERT_TRUE(KillMidPlay(false, kBuyFromOverlay, [this] { return StoredHealthLevel() == 1; }))
        << "the game ended before it was killed";
    ASSERT_EQ(StoredHealthLevel(), 1);
    const std::int64_t wallet = StoredMoney();
    EXPECT_GT(wallet, 0);
    EXPECT_LT(wallet, 10000);
    const nlohmann::json next = Summary(RunGame("--headless --frames 10" + DataDir()))["player"];
    EXPECT_EQ(next["upgrades"]["health"], 1);
    EXPECT_EQ(next["wallet"], wallet);
}

}  // namespace
