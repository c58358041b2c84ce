#include "Plugins/App/Persistence/MoneyAndScores/MoneyAndScoreModel.h"
#include "Plugins/Persistence/Serialization/ModelCodec.h"

#include "Engine/Util/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kRocketKill = std::string(MM_E2E_DIR) + "/rocket-kill.txt";

std::string RunGame(const std::string& arguments) {
    const std::string command = "'" MM_GAME_BINARY "' " + arguments + " 2>/dev/null";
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

    std::filesystem::path dir;
};

// A citizen shot down pays 5 into the wallet; the next start with the same folder has it, and
// the next kill adds to it.
TEST_F(Saves, MoneyEarnedInOneRunIsThereInTheNext) {
    EXPECT_NE(
        RunGame("--headless --frames 300 --input '" + kRocketKill + "'" + DataDir()).find("\"money\":5,"),
        std::string::npos);
    EXPECT_EQ(StoredMoney(), 5);
    EXPECT_NE(RunGame("--headless --frames 10" + DataDir()).find("\"money\":5,"), std::string::npos);
    EXPECT_NE(
        RunGame("--headless --frames 300 --input '" + kRocketKill + "'" + DataDir()).find("\"money\":10,"),
        std::string::npos);
}

// Killed in the middle of play, after the kill was paid: the next start has the money.
TEST_F(Saves, AGameKilledMidPlayLosesNothingThatWasWritten) {
    const std::string dataDir = dir.string();
    const pid_t game = ::fork();
    if (game == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        ::execl(MM_GAME_BINARY, MM_GAME_BINARY, "--headless", "--frames", "100000000", "--input",
                kRocketKill.c_str(), "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (StoredMoney() != 5 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // still playing, still saving
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";
    EXPECT_EQ(StoredMoney(), 5);
    EXPECT_NE(RunGame("--headless --frames 10" + DataDir()).find("\"money\":5,"), std::string::npos);
}

}  // namespace
