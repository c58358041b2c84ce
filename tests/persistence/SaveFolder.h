/*
 * Gives each test a fresh temporary directory as the engine's data directory and collects error
 * messages while it runs. Both settings are global to the process, so the destructor takes them
 * back before it deletes the folder.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Util/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A data directory of the test's own, and the error lines written while it runs.
class SaveFolder : public testing::Test {
protected:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mm-saves-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, hence the named, writable
        // string.
        dir = mkdtemp(pattern.data());
        engine::Paths::SetDataDir(dir);
        engine::log::SetListener(
            [this](engine::log::Level level, std::string_view, std::string_view message) {
                if (level == engine::log::Level::Error) errors.emplace_back(message);
            });
    }
    ~SaveFolder() override {
        engine::log::SetListener({});
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dir);
    }

    // A missing file reads as an empty string.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    bool ErrorMentions(const std::string& text) const {
        for (const std::string& line : errors) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path dir;
    std::vector<std::string> errors;
};
