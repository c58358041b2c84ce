// Kills a saving process a thousand times (or argv[1] times) at random moments and prints how
// many saves survived, were lost or came back corrupt.
#include "persistence/SaveKills.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    // Other arguments (scripts/run-bench passes the benchmark flags to every program) are not counts.
    const int asked = argc > 1 ? std::atoi(argv[1]) : 0;
    const int kills = asked > 0 ? asked : 1000;
    std::string pattern = (std::filesystem::temp_directory_path() / "mm-save-kills-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    const persistence_test::KillFigures figures = persistence_test::RunSaveKills(dir, kills, 1);
    std::filesystem::remove_all(dir);
    std::cout << "{\"kills\":" << figures.kills << ",\"survived\":" << figures.survived
              << ",\"lost\":" << figures.lost << ",\"corrupt\":" << figures.corrupt << "}" << std::endl;
    return figures.lost == 0 && figures.corrupt == 0 && figures.survived == kills ? 0 : 1;
}
