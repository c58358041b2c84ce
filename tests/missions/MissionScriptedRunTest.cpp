#include "render/XvfbDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// The summary line of a run of the game with these arguments and a data folder of its own.
nlohmann::json PlayMission(const std::string& arguments) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mm-mission-run-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());
    const std::string command =
        "'" MM_GAME_BINARY "' " + arguments + " --data-dir '" + data.string() + "' 2>/dev/null";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, read);
        ::pclose(pipe);
    }
    std::filesystem::remove_all(data);
    const std::size_t line = output.rfind("{\"frames\"");
    if (line == std::string::npos) return {};
    return nlohmann::json::parse(output.substr(line), nullptr, false);
}

// A player who gives up: the overlay's "Fail it" ends the running mission as a failure that pays
// nothing, and the targets stay in the street.
TEST(MissionScriptedRun, FailingAMissionFromTheOverlayEndsItUnpaid) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver leaks at exit";
#endif
    const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
    if (!display.Available()) GTEST_SKIP() << "no X server for the windowed run: " << display.Problem();
    const std::string script = std::string(MM_MISSION_SCRIPTS_DIR) + "/fail-from-overlay.txt";
    const nlohmann::json summary =
        PlayMission("--width 1280 --height 720 --frames 40 --mission the_boss --input '" + script + "'");
    ASSERT_TRUE(summary.is_object()) << "no summary";
    EXPECT_EQ(summary["mission"]["result"], "failed") << summary.dump();
    EXPECT_EQ(summary["mission"]["time_left"], 0.0);
    EXPECT_EQ(summary["session"]["money"], 0);
    EXPECT_EQ(summary["session"]["score"], 0);
    // Without the click the mission is still running at that frame.
    const nlohmann::json untouched = PlayMission("--width 1280 --height 720 --frames 40 --mission the_boss");
    EXPECT_EQ(untouched["mission"]["result"], "running") << untouched.dump();
}

}  // namespace
