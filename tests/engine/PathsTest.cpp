/*
 * Checks where the data, config and cache directories end up, and how files are written beneath
 * such places. A table runs the same tests for all three directories: an absolute XDG variable
 * wins, otherwise a path below HOME is used, and an explicit override beats both until cleared.
 * Temporary directories and scoped environment variables keep the tests away from the user's own
 * files. The file tests cover replacing a file as a whole and what remains after a failed write.
 */
#include "Engine/Util/Files.h"
#include "Engine/Util/Paths.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the duration of the scope, which is different from
    // setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Keeps the pointer without copying, so the name must outlive the scope; the tests pass
    // literals.
    const char* _name;
    // Empty if the variable was not set before, which tells the destructor to unset it instead of
    // restoring an empty value.
    std::optional<std::string> _old;
};

unsigned Mode(const fs::path& path) {
    // The mask keeps the nine permission bits and drops the file type, so directories and files
    // compare with plain values such as 0700.
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777u;
}

struct DirCase {
    const char* variable;
    const char* belowHome;
    fs::path (*get)();
    void (*set)(fs::path);
};

const DirCase kDirCases[] = {
    {"XDG_DATA_HOME", ".local/share", &engine::Paths::DataDir, &engine::Paths::SetDataDir},
    {"XDG_CONFIG_HOME", ".config", &engine::Paths::ConfigDir, &engine::Paths::SetConfigDir},
    {"XDG_CACHE_HOME", ".cache", &engine::Paths::CacheDir, &engine::Paths::SetCacheDir},
};

TEST(Paths, XdgBaseWinsAndDirectoriesAreCreatedPrivate) {
    for (const DirCase& c : kDirCases) {
        TempDirectory temp;
        // "base" does not exist yet, so the getter has to create two levels, and both are checked
        // for mode 0700.
        const ScopedEnv base(c.variable, (temp.Path() / "base").c_str());
        const fs::path dir = c.get();
        EXPECT_EQ(dir, temp.Path() / "base" / "metro-mayhem") << c.variable;
        EXPECT_TRUE(fs::is_directory(dir));
        EXPECT_EQ(Mode(dir), 0700u);
        EXPECT_EQ(Mode(dir.parent_path()), 0700u);
    }
}

TEST(Paths, FallsBackBelowHomeWhenTheBaseIsUnsetOrRelative) {
    for (const DirCase& c : kDirCases) {
        // The cast gives the list one element type, as a bare nullptr would not deduce to const
        // char*. Unset, relative and empty must all lead to the same fallback.
        for (const char* base : {static_cast<const char*>(nullptr), "relative/dir", ""}) {
            TempDirectory temp;
            const ScopedEnv home("HOME", temp.Path().c_str());
            const ScopedEnv xdg(c.variable, base);
            const fs::path dir = c.get();
            EXPECT_EQ(dir, temp.Path() / c.belowHome / "metro-mayhem") << c.variable;
            EXPECT_EQ(Mode(dir), 0700u);
        }
    }
}

TEST(Paths, OverrideWinsUntilCleared) {
    for (const DirCase& c : kDirCases) {
        TempDirectory temp;
        const ScopedEnv base(c.variable, (temp.Path() / "xdg").c_str());
        c.set(temp.Path() / "override" / "dir");
        EXPECT_EQ(c.get(), temp.Path() / "override" / "dir");
        EXPECT_TRUE(fs::is_directory(temp.Path() / "override" / "dir"));
        // An empty path removes the override, so the environment decides again.
        c.set({});
        EXPECT_EQ(c.get(), temp.Path() / "xdg" / "metro-mayhem");
    }
    EXPECT_EQ(engine::Paths::ContentDir(), fs::path(MM_CONTENT_DIR));
    engine::Paths::SetContentDir("/some/content");
    EXPECT_EQ(engine::Paths::ContentDir(), fs::path("/some/content"));
    // The override lives as long as the process, so it is removed for the tests that follow.
    engine::Paths::SetContentDir({});
}

TEST(Paths, CreatingBelowAFileFails) {
    TempDirectory temp;
    const fs::path file = temp.Write("plain", "x");
    // First a file stands in the way of a parent directory, then it is itself the requested
    // directory.
    EXPECT_THROW(engine::CreatePrivateDirectories(file / "sub"), fs::filesystem_error);
    EXPECT_THROW(engine::CreatePrivateDirectories(file), fs::filesystem_error);
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDirectory temp;
    const fs::path file = temp.Path() / "save.bin";
    engine::WriteFileAtomically(file, "first version, rather long");
    // The length is given because of the embedded zero: 3 + 1 + 5 = 9 bytes. Without it the string
    // would end after "new".
    engine::WriteFileAtomically(file, std::string("new\0bytes", 9));
    EXPECT_EQ(engine::ReadFile(file), std::string("new\0bytes", 9));
    EXPECT_EQ(Mode(file), 0600u);
    // The finished file is the single entry, so no temporary was left next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
    EXPECT_FALSE(engine::ReadFile(temp.Path() / "missing").has_value());
}

TEST(Files, FailedAtomicWriteThrowsAndKeepsTheOldFile) {
    TempDirectory temp;
    // Renaming over a non-empty directory fails after the temporary is written.
    temp.Write("target/keep", "old");
    EXPECT_THROW(engine::WriteFileAtomically(temp.Path() / "target", "new"), fs::filesystem_error);
    EXPECT_EQ(engine::ReadFile(temp.Path() / "target" / "keep"), "old");
    EXPECT_FALSE(fs::exists(temp.Path() / "target.tmp"));
    // A missing parent directory is an error; the write does not create it.
    EXPECT_THROW(engine::WriteFileAtomically(temp.Path() / "no" / "dir", "new"), fs::filesystem_error);
}

}  // namespace
