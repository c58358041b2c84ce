// Every test program keeps the saves of the scenes it builds in a folder of its own, made at
// start and removed at exit: tests neither see each other's money nor touch the home folder.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct PrivateDataDir {
    PrivateDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mm-test-data-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        dir = pattern;
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    }
    ~PrivateDataDir() {
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
};

const PrivateDataDir privateDataDir;

}  // namespace
