#pragma once

#include "Engine/Input/InputScript.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The command line of the game.
struct GameOptions {
    bool headless = false;
    std::int64_t frames = 600;
    bool framesGiven = false;
    std::uint64_t seed = 0;
    std::string seedText;  // as typed: CLI11 would wrap -1 round to the largest seed
    bool seedGiven = false;
    int quality = -1;
    bool showOverlay = false;
    std::string screenshot;
    int width = 1280;
    int height = 720;
    std::string dataDir;
    std::string configDir;
    std::string contentDir;
    std::string inputScript;
    std::string recordScript;
    bool describeCity = false;
    bool showcase = false;
    bool carShowcase = false;
    // Through the start-up scene into the menu, as a player at the window comes in.
    bool menu = false;
    // How the game is played when it starts at once; the menu chooses for itself.
    std::string mode = "creative";
    // Until the pickers offer them: a mission of the content to start at once, by id.
    std::string mission;

    // Declares every option on the app; read the fields once the app parsed.
    void AddTo(CLI::App& app);
    // A run lasts at most this many frames (about 190 days at 60 frames a second).
    static constexpr std::int64_t kMostFrames = 1'000'000'000;

    // After parsing: the frames and seed as given, and the save, preferences and content folders set.
    // Throws OptionError for a seed that is no whole number in range.
    void Apply(const CLI::App& app);
    // Before anything runs: throws OptionError for options that do not go together or name the
    // wrong kind of file, and FileProblem for a picture or recording that could not be written.
    void Validate() const;
    // The script to replay, if any; a replay runs with its recorded seed unless one was given.
    // Throws engine::InputScriptError for a broken script and OptionError for one that cannot be read.
    std::optional<engine::InputScript> LoadReplay();
    // Windowed runs go on until the window closes unless frames were asked for or a picture is taken.
    std::int64_t WindowedFrames() const;
};
