/*
 * Runs fifty kill trials through RunSaveKills in the fixture's folder, prints the four tallies and
 * then requires that each trial counts as survived, with nothing lost and nothing corrupt.
 */
#include "SaveFolder.h"
#include "SaveKills.h"

#include <iostream>

namespace {

class SaveKills : public SaveFolder {};

// The long run with a thousand kills is bench/save_kills.
TEST_F(SaveKills, AKilledWriterLeavesTheOldOrTheNewSaveNeverHalfOfOne) {
    const persistence_test::KillFigures figures = persistence_test::RunSaveKills(dir, 50, 2026);
    std::cout << "kills " << figures.kills << ", survived " << figures.survived << ", lost " << figures.lost
              << ", corrupt " << figures.corrupt << "\n";
    EXPECT_EQ(figures.kills, 50);
    EXPECT_EQ(figures.survived, 50);
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.corrupt, 0);
}

}  // namespace
