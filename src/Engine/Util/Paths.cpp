/*
 * Works out the directories the program uses and creates the writable ones on request. The data,
 * config and cache lookups share Resolve, where an override wins over the XDG variable, and that
 * over a fallback below the home directory. ContentDir only picks between an override and the
 * built-in path, and creates nothing. The overrides are one process-wide set of paths behind a
 * mutex, which getters and setters both take.
 */
#include "Engine/Util/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* kAppFolder = "metro-mayhem";

// An empty path means no override, which is how each field starts.
struct Overrides {
    std::mutex mutex;
    std::filesystem::path data;
    std::filesystem::path config;
    std::filesystem::path content;
    std::filesystem::path cache;
};

// A function-local static is built on first use, so it is ready even for callers running during
// static initialisation.
Overrides& GetOverrides() {
    static Overrides overrides;
    return overrides;
}

// An empty HOME counts as unset; the user's password database entry is tried next.
std::filesystem::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    throw std::filesystem::filesystem_error("no home directory",
                                            std::make_error_code(std::errc::no_such_file_or_directory));
}

// XDG says a relative or empty base directory is to be ignored.
std::filesystem::path XdgBase(const char* variable, const char* fallbackBelowHome) {
    if (const char* value = std::getenv(variable); value != nullptr && *value == '/') return value;
    return HomeDir() / fallbackBelowHome;
}

// The member pointer picks the override, which is used as given, without the app folder. Otherwise
// XDG_CACHE_HOME=/var/c gives /var/c/metro-mayhem, while a relative "c" is ignored and gives
// .cache/metro-mayhem below home.
std::filesystem::path Resolve(std::filesystem::path Overrides::*member, const char* variable,
                              const char* fallbackBelowHome) {
    std::filesystem::path dir;
    {
        // The lock covers only the copy, so the slower directory creation runs without it.
        Overrides& overrides = GetOverrides();
        std::lock_guard lock(overrides.mutex);
        dir = overrides.*member;
    }
    if (dir.empty()) dir = XdgBase(variable, fallbackBelowHome) / kAppFolder;
    CreatePrivateDirectories(dir);
    return dir;
}

void Set(std::filesystem::path Overrides::*member, std::filesystem::path dir) {
    Overrides& overrides = GetOverrides();
    std::lock_guard lock(overrides.mutex);
    overrides.*member = std::move(dir);
}

}  // namespace

std::filesystem::path Paths::DataDir() {
    return Resolve(&Overrides::data, "XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Paths::ConfigDir() {
    return Resolve(&Overrides::config, "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path Paths::CacheDir() {
    return Resolve(&Overrides::cache, "XDG_CACHE_HOME", ".cache");
}

std::filesystem::path Paths::ContentDir() {
    Overrides& overrides = GetOverrides();
    std::lock_guard lock(overrides.mutex);
    return overrides.content.empty() ? std::filesystem::path(MM_CONTENT_DIR) : overrides.content;
}

void Paths::SetCacheDir(std::filesystem::path dir) {
    Set(&Overrides::cache, std::move(dir));
}

void Paths::SetDataDir(std::filesystem::path dir) {
    Set(&Overrides::data, std::move(dir));
}
void Paths::SetConfigDir(std::filesystem::path dir) {
    Set(&Overrides::config, std::move(dir));
}
void Paths::SetContentDir(std::filesystem::path dir) {
    Set(&Overrides::content, std::move(dir));
}

void CreatePrivateDirectories(const std::filesystem::path& dir) {
    std::filesystem::path partial;
    // Goes from the root down: /a/b tries /, /a and /a/b in turn, and those that exist pass as
    // EEXIST.
    for (const std::filesystem::path& part : dir) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        throw std::filesystem::filesystem_error("cannot create directory", partial,
                                                std::error_code(errno, std::generic_category()));
    }
    // EEXIST is also reported for a plain file, so the end result has to be checked. An empty dir
    // skips the loop and throws here.
    if (!std::filesystem::is_directory(dir))
        throw std::filesystem::filesystem_error("not a directory", dir,
                                                std::make_error_code(std::errc::not_a_directory));
}

}  // namespace engine
