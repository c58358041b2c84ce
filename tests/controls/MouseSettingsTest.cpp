/*
 * Takes mouse settings through a preferences file and back: defaults when nothing is stored, saved
 * values read by a second store, and stored values out of range.
 */
#include "engine/TempDirectory.h"

#include "Plugins/App/Controls/MouseSettings.h"

#include "Engine/Util/Preferences.h"

#include <gtest/gtest.h>

namespace {

using game::MouseSettings;

TEST(MouseSettingsTest, KeptWithThePlayersPreferencesAndBroughtIntoRangeWhenRead) {
    TempDirectory temp;
    const auto file = temp.Path() / "preferences.json";
    {
        // The scope closes this store before another opens the same file, so the values checked
        // afterwards must have come through the flush.
        engine::Preferences preferences(file);
        const MouseSettings defaults = MouseSettings::Load(preferences);
        EXPECT_FLOAT_EQ(defaults.sensitivity, 1.0f);
        EXPECT_FALSE(defaults.invertY);
        MouseSettings{.sensitivity = 2.5f, .invertY = true}.Save(preferences);
        ASSERT_TRUE(preferences.Flush());
    }
    const MouseSettings saved = MouseSettings::Load(engine::Preferences(file));
    EXPECT_FLOAT_EQ(saved.sensitivity, 2.5f);
    EXPECT_TRUE(saved.invertY);

    struct Case {
        float stored, read;
    };
    for (const Case c :
         {Case{0.0f, MouseSettings::kMinSensitivity}, Case{-3.0f, MouseSettings::kMinSensitivity},
          Case{1e30f, MouseSettings::kMaxSensitivity}, Case{0.5f, 0.5f}}) {
        engine::Preferences preferences(file);
        // Writing the key directly bypasses Save, so it is Load that has to bring 0 and -3 up to
        // the minimum and 1e30 down to the maximum.
        preferences.SetFloat(MouseSettings::kSensitivityKey, c.stored);
        EXPECT_FLOAT_EQ(MouseSettings::Load(preferences).sensitivity, c.read) << c.stored;
    }
}

}  // namespace
