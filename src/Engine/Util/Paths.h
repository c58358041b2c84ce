#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its files. Each directory can be overridden (the
// command line does, and so do tests); an empty path restores the default.
class Paths {
public:
    // Saves and logs of the game: $XDG_DATA_HOME/metro-mayhem, by default
    // ~/.local/share/metro-mayhem. Created (0700) when asked for.
    static std::filesystem::path DataDir();
    // Stored preferences: $XDG_CONFIG_HOME/metro-mayhem, by default
    // ~/.config/metro-mayhem. Created (0700) when asked for.
    static std::filesystem::path ConfigDir();
    // What can be made again but is worth keeping (baked navigation meshes):
    // $XDG_CACHE_HOME/metro-mayhem, by default ~/.cache/metro-mayhem. Created (0700) when asked for.
    static std::filesystem::path CacheDir();
    // Designer data, read only: the build's content folder.
    static std::filesystem::path ContentDir();

    static void SetDataDir(std::filesystem::path dir);
    static void SetConfigDir(std::filesystem::path dir);
    static void SetContentDir(std::filesystem::path dir);
    static void SetCacheDir(std::filesystem::path dir);
};

// Creates dir and any missing parents with mode 0700; existing ones are left
// as they are. Throws std::filesystem::filesystem_error when it cannot.
void CreatePrivateDirectories(const std::filesystem::path& dir);

}  // namespace engine
