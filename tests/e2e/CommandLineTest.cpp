#include "content/ContentCopy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int code = -1;
    std::string output;  // stderr and stdout together
};

Outcome RunGame(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " '" MM_GAME_BINARY "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        outcome.output.append(buffer, read);
    const int status = ::pclose(pipe);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Every mistake on the command line, in the files it names or in the machine ends before the
// run with one line saying what and where, and the exit code of its kind.
TEST(CommandLine, MistakesEndBeforeTheRunWithOneLineAndTheirCode) {
    const std::string e2e = MM_E2E_DIR;
    // Named per process: two test runs on one machine must not write each other's script.
    const std::string garbage =
        ::testing::TempDir() + "garbage-script-" + std::to_string(::getpid()) + ".txt";
    std::ofstream(garbage, std::ios::binary) << "0 key down \x1b[31mW\n";
    ContentCopy badCity;
    badCity.Write("city.json", "{\"BlocksX\": 2147483648}");
    struct Case {
        std::string arguments;
        int code;
        std::string says;
        std::string environment = "";
    };
    const std::vector<Case> cases = {
        {"--seed -1", 2, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", 2, "--seed: '18446744073709551616' is not a whole number"},
        {"--frames 10000000000", 2, "--frames: Value 10000000000 not in range 0 to 1000000000"},
        {"--headless --screenshot x.png", 2,
         "--screenshot needs a window: it cannot be used with --headless"},
        {"--headless --input " + e2e, 2, "--input: Input script " + e2e + " is a folder, not a file"},
        {"--headless --input /dev/zero", 2, "--input: Input script /dev/zero is larger than 64 MiB"},
        {"--headless --input " + garbage, 2, garbage + ":1: unknown key '\\x1B[31mW'"},
        {"--headless --input " + e2e + "/drive-off.txt --record " + e2e + "/drive-off.txt", 2,
         "is the --input script; recording would overwrite it"},
        {"--headless --content-dir /nonexistent", 2, "--content-dir: /nonexistent is not a folder"},
        {"--headless --frames 1 --content-dir " + badCity.dir.string(), 3,
         badCity.Path("city.json").string() + ": field 'BlocksX': must be at most 20, got 2147483648"},
        {"--headless --record /dev/full", 4, "cannot write the input script: No space left on device"},
        {"--headless --record /nonexistent/r.txt", 4, "--record: the folder /nonexistent does not exist"},
        {"--screenshot /nonexistent/x.png", 4, "--screenshot: the folder /nonexistent does not exist"},
        // The display libraries leak on the way out where no suppression reaches, as in the GL tests.
        {"--frames 1", 5, "error: Could not start the video system",
         "SDL_VIDEODRIVER=x11 DISPLAY=:999 ASAN_OPTIONS=detect_leaks=0"},
        // No display at all: SDL's drawing-nowhere fallback must not run an unseen game for ever.
        {"--frames 1", 5, "error: No window could open: no display was found",
         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 timeout 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = RunGame(c.arguments, c.environment);
        EXPECT_EQ(outcome.code, c.code) << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find('\x1b'), std::string::npos);
        EXPECT_EQ(outcome.output.find("\"frames\""), std::string::npos) << "it ran";
    }
    std::remove(garbage.c_str());
}

// Nothing of the display drivers' own probing reaches the terminal, only our line.
TEST(CommandLine, WithNoDisplayTheOneLineSaysNoWindowCouldOpen) {
    const Outcome outcome = RunGame("--frames 1",
                                    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                    "-u XDG_RUNTIME_DIR ASAN_OPTIONS=detect_leaks=0 timeout 60");
    EXPECT_EQ(outcome.code, 5);
    EXPECT_EQ(outcome.output,
              "error: No window could open: no display was found (DISPLAY and WAYLAND_DISPLAY name none "
              "that answers); --headless runs the game without one\n");
}

// What a newcomer tries first: the help names the controls and how long a headless run lasts,
// and describing the city prints it and stops instead of going on into the game.
TEST(CommandLine, HelpAndCityDescriptionPrintAndEnd) {
    const Outcome help = RunGame("--help");
    EXPECT_EQ(help.code, 0) << help.output;
    for (const char* says : {"Controls:", "E gets into the nearest car", "Escape or Start pauses",
                             "Escape there quits", "headless: 600 unless given"})
        EXPECT_NE(help.output.find(says), std::string::npos) << says << "\n" << help.output;

    const Outcome city = RunGame("--describe-city", "env -u DISPLAY -u WAYLAND_DISPLAY timeout 60");
    EXPECT_EQ(city.code, 0) << city.output;
    EXPECT_NE(city.output.find("\"trafficWaypoints\""), std::string::npos) << city.output;
    EXPECT_EQ(city.output.find("\"frames\""), std::string::npos) << "it went on into the game";
    EXPECT_EQ(city.output.find("error"), std::string::npos) << city.output;
}

}  // namespace
