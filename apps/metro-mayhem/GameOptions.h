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
    bool seedGiven = false;
    int quality = -1;
    bool showOverlay = false;
    std::string screenshot;
    std::string dataDir;
    std::string configDir;
    std::string contentDir;
    std::string inputScript;
    std::string recordScript;
    bool describeCity = false;
    bool showcase = false;
    bool carShowcase = false;
    // Until the menu offers them: how the game scene is played.
    std::string mode = "creative";

    // Declares every option on the app; read the fields once the app parsed.
    void AddTo(CLI::App& app);
    // After parsing: the frames and seed as given, and the save, preferences and content folders set.
    void Apply(const CLI::App& app);
    // The script to replay, if any; a replay runs with its recorded seed unless one was given.
    // Throws engine::ArgumentException for a broken script.
    std::optional<engine::InputScript> LoadReplay();
    // Windowed runs go on until the window closes unless frames were asked for or a picture is taken.
    std::int64_t WindowedFrames() const;
};
