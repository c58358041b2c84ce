/*
 * Gives a test its own copy of the content folder in the temporary directory and deletes it when
 * the object goes out of scope. The process id keeps parallel test processes apart, and the
 * counter separates copies within one process.
 */
#pragma once

#include "Engine/Util/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// A private copy of the game's content folder that a test may spoil file by file.
class ContentCopy {
public:
    ContentCopy()
        : dir(std::filesystem::temp_directory_path() /
              ("mm-content-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()))) {
        // Clears leftovers from an earlier process with the same id, since the copy below fails on
        // files that already exist.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(MM_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    }
    ~ContentCopy() {
        std::filesystem::remove_all(dir);
        std::filesystem::remove_all(dir.string() + "-navmeshes");
    }
    // Two objects with one folder would each delete it.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    std::filesystem::path Path(const std::string& relative) const { return dir / relative; }
    std::string Read(const std::string& relative) const { return *engine::ReadFile(Path(relative)); }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(Path(relative), std::ios::binary | std::ios::trunc) << text;
    }

    const std::filesystem::path dir;

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
};
