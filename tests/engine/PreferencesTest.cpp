/*
 * Checks a store of typed settings that is kept in memory and written to a JSON file by Flush.
 * Tests set values, flush, and open a second store on the same path to see what really reached the
 * disk. A log listener gathers error messages, so reported failures can be counted and their
 * absence confirmed. Damaged files, failed writes, refused values and switching the default store
 * are covered too.
 */
#include "Engine/Util/Preferences.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Util/Files.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback captures the fixture, so TearDown has to detach it before the fixture is
        // destroyed.
        engine::log::SetListener(
            [this](engine::log::Level level, std::string_view, std::string_view message) {
                if (level == engine::log::Level::Error) errors.emplace_back(message);
            });
    }
    void TearDown() override { engine::log::SetListener({}); }

    fs::path File() const { return temp.Path() / "preferences.json"; }

    TempDirectory temp;
    std::vector<std::string> errors;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeThroughTheFile) {
    {
        Preferences prefs(File());
        prefs.SetInt("SoundOn", 1);
        // The lowest int, written as a difference because 2147483648 does not fit an int literal.
        prefs.SetInt("Big", -2147483647 - 1);
        prefs.SetFloat("SoundVolume", 0.1f);
        // Has no fraction, so it would come back as an int if the file did not record the type
        // with the value.
        prefs.SetFloat("Whole", 2.0f);
        prefs.SetString("fromWhere", "menu \"main\"");
        prefs.SetString("Empty", "");
        // The block ends here so that the values below come from the file through a new store, not
        // from this one's memory.
        ASSERT_TRUE(prefs.Flush());
    }
    const Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("SoundOn"), 1);
    EXPECT_EQ(prefs.GetInt("Big"), -2147483647 - 1);
    // Exact equality is intended: the text in the file must bring back the same float.
    EXPECT_EQ(prefs.GetFloat("SoundVolume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("Whole", -1.0f), 2.0f);
    EXPECT_EQ(prefs.GetString("fromWhere"), "menu \"main\"");
    EXPECT_TRUE(prefs.HasKey("Empty"));
    EXPECT_EQ(prefs.GetString("Empty", "default"), "");
    // Another type, or a missing key, reads as the default.
    EXPECT_EQ(prefs.GetInt("Whole", 7), 7);
    EXPECT_EQ(prefs.GetFloat("SoundOn", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetString("SoundOn", "x"), "x");
    EXPECT_EQ(prefs.GetInt("Missing", 3), 3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, DeletesReachTheFileOnlyAfterFlush) {
    Preferences prefs(File());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetInt("a", 5);  // overwrite, and a key changes type on overwrite
    prefs.SetString("b", "two");
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_TRUE(prefs.Flush());
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    // A fresh store reads the file, which still holds the 5 from the last flush although the key
    // is gone from memory.
    EXPECT_EQ(Preferences(File()).GetInt("a"), 5);
    ASSERT_TRUE(prefs.Flush());
    const Preferences reread(File());
    EXPECT_FALSE(reread.HasKey("a"));
    EXPECT_EQ(reread.GetString("b"), "two");

    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Flush());
    EXPECT_FALSE(Preferences(File()).HasKey("b"));
}

TEST_F(PreferencesTest, FlushWritesNothingWhenNothingChanged) {
    Preferences prefs(File());
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(fs::exists(File()));
    prefs.SetInt("QualityLevel", 2);
    ASSERT_TRUE(prefs.Flush());
    // With the file gone, any write would bring it back, so its absence below proves that the
    // flush skipped writing.
    fs::remove(File());
    // Same value again, deleting a missing key: no change, no write.
    prefs.SetInt("QualityLevel", 2);
    prefs.DeleteKey("Missing");
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideAndReported) {
    const char* broken[] = {
        "{\"SoundOn\": {\"int\": 1",      // cut short
        "[1, 2]",                         // not an object
        "{\"SoundOn\": 1}",               // untyped
        "{\"SoundOn\": {\"int\": 1.5}}",  // wrong type
        "{\"SoundOn\": {\"int\": 99999999999}}",
        "{\"SoundOn\": {\"int\": 1, \"float\": 2}}",
    };
    for (const char* text : broken) {
        // The cases share one fixture, so the errors are reset to allow exactly one report for
        // each text.
        errors.clear();
        temp.Write("preferences.json", text);
        Preferences prefs(File());
        // Nothing is taken from a damaged file, not even from the last case, where one of the two
        // typed values could be read.
        EXPECT_FALSE(prefs.HasKey("SoundOn")) << text;
        fs::path aside = File();
        aside += ".corrupt";
        EXPECT_EQ(engine::ReadFile(aside), text);
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find(".corrupt"), std::string::npos) << errors[0];

        prefs.SetInt("SoundOn", 0);
        ASSERT_TRUE(prefs.Flush());
        // The default is 1, so reading 0 shows that the key was stored and not merely missing.
        EXPECT_EQ(Preferences(File()).GetInt("SoundOn", 1), 0);
        EXPECT_EQ(engine::ReadFile(aside), text) << "the old file must survive the next write";
    }
}

TEST_F(PreferencesTest, FailedFlushReportsAndKeepsChangesPending) {
    // A plain file takes the place of the directory, so the store cannot create its own file
    // beneath it.
    temp.Write("blocker", "a file where a directory should be");
    Preferences prefs(temp.Path() / "blocker" / "preferences.json");
    prefs.SetInt("SessionIndex", 4);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(prefs.GetInt("SessionIndex"), 4);
    // A flush with nothing to write returns true, so a second false shows that the change is still
    // pending after the first failure.
    EXPECT_FALSE(prefs.Flush());
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefused) {
    Preferences prefs(File());
    EXPECT_THROW(prefs.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()),
                 engine::ArgumentOutOfRangeException);
    EXPECT_THROW(prefs.SetFloat("MusicVolume", std::numeric_limits<float>::infinity()),
                 engine::ArgumentOutOfRangeException);
    // The exception comes before the value is stored, so the key does not exist afterwards.
    EXPECT_FALSE(prefs.HasKey("MusicVolume"));
}

TEST_F(PreferencesTest, DefaultStoreCanBeReopenedElsewhere) {
    Preferences& first = Preferences::OpenDefault(temp.Path() / "one.json");
    first.SetInt("AutoAim", 0);
    Preferences& second = Preferences::OpenDefault(temp.Path() / "two.json");
    // The default now refers to the store opened last.
    EXPECT_EQ(&Preferences::Default(), &second);
    // Switching flushed the old store.
    EXPECT_EQ(Preferences(temp.Path() / "one.json").GetInt("AutoAim", 1), 0);
    EXPECT_FALSE(second.HasKey("AutoAim"));
}

}  // namespace
