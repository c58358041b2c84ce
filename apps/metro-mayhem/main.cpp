#include "Engine/Util/Paths.h"

#include <CLI/CLI.hpp>

#include <string>

int main(int argc, char** argv) {
    CLI::App app{"Metro Mayhem"};
    std::string dataDir;
    std::string configDir;
    std::string contentDir;
    app.add_option("--data-dir", dataDir, "Where saves are kept (default: $XDG_DATA_HOME/metro-mayhem)");
    app.add_option("--config-dir", configDir,
                   "Where preferences are kept (default: $XDG_CONFIG_HOME/metro-mayhem)");
    app.add_option("--content-dir", contentDir,
                   "Designer data to load instead of the built-in content folder");
    CLI11_PARSE(app, argc, argv);
    engine::Paths::SetDataDir(dataDir);
    engine::Paths::SetConfigDir(configDir);
    engine::Paths::SetContentDir(contentDir);
    return 0;
}
