/*
 * Checks that a log listener receives the formatted message and its context below the minimum
 * level, and nothing after being cleared.
 */
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ListenerSeesLinesWithContextEvenBelowMinimumLevel) {
    std::vector<std::string> lines;
    engine::log::SetListener([&](engine::log::Level, std::string_view context, std::string_view message) {
        lines.push_back(std::string(context) + ": " + std::string(message));
    });
    engine::log::SetMinimumLevel(engine::log::Level::Error);
    engine::log::Info("Player", "health {}", 42);
    // Cleared before the test ends, because the callback refers to a local vector.
    engine::log::SetListener({});
    engine::log::Info("Player", "not seen");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Player: health 42");
}
