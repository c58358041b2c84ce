/*
 * Supplies the persistence tests with model values, exact float comparison and codecs. The Extreme
 * functions fill one model each, two of them with a flag for a variant with less in it. CodecFor()
 * is used both to prepare saves and to check what a container wrote, so its key has to agree with
 * the serializers the tests set up.
 */
#pragma once

#include "Plugins/App/Persistence/MoneyAndScores/MoneyAndScoreModel.h"
#include "Plugins/App/Persistence/Session/SessionModel.h"
#include "Plugins/App/Persistence/Skins/SkinsModel.h"
#include "Plugins/App/Persistence/Statistics/StatisticsModel.h"
#include "Plugins/App/Persistence/Upgrades/UpgradesModel.h"
#include "Plugins/Persistence/Serialization/DeviceKey.h"
#include "Plugins/Persistence/Serialization/ModelCodec.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

// Models filled with the values a careless format loses: the ends of the integer ranges, -0,
// floats without a short decimal form, empty and non-ASCII text, markup characters, empty sets.
namespace persistence_test {

inline constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

inline game::MoneyAndScoreModel ExtremeMoney() {
    game::MoneyAndScoreModel m;
    // A format that passes integers through a double would turn 9223372036854775807 into
    // 9223372036854775808.
    m.Money = kMax64;
    m.TimerHighScore = kMin64;
    m.CreativeViolenceHighScore = -1;
    return m;
}
inline game::StatisticsModel ExtremeStatistics(bool withLogin) {
    game::StatisticsModel m;
    m.TotalMoneySpent = kMin64;
    // Without a login the field keeps the value a new model gives it, so both states can be
    // tested.
    if (withLogin) m.FirstLogin = kMax64;
    return m;
}
inline game::SessionModel ExtremeSession() {
    game::SessionModel m;
    m.PositionIsValid = true;
    m.Position = {0.1f, -0.0f, std::numeric_limits<float>::max()};
    // The first value is the smallest positive float, which becomes 0 where subnormal numbers are
    // flushed.
    m.CameraRotation = {std::numeric_limits<float>::denorm_min(), -359.99997f, 1e-30f};
    m.Score = kMin64;
    m.Weapons = {{"pistol", std::numeric_limits<std::int32_t>::max()},
                 {"", std::numeric_limits<std::int32_t>::min()},
                 {"gewehr-\xc3\xbc-<&>\"'", 0}};
    m.EquippedWeaponIndex = -1;
    return m;
}
inline game::UpgradesModel ExtremeUpgrades() {
    game::UpgradesModel m;
    m.MaxAmmoLevel = std::numeric_limits<std::int32_t>::max();
    m.MaxHealthLevel = std::numeric_limits<std::int32_t>::min();
    m.EnduranceLevel = 3;
    m.Levels = {{"shotgun", 2}, {"\xe6\x9e\xaa", -7}};
    return m;
}
inline game::SkinsModel ExtremeSkins(bool empty) {
    game::SkinsModel m;
    m.ActiveSkinId = empty ? "" : "\xd0\xbd\xd0\xbe\xd1\x87\xd1\x8c & <night>";
    m.PurchasedSkinIds = empty ? std::set<std::string>{} : std::set<std::string>{"a", "b b", "default"};
    return m;
}

// Bit-exact float comparison: -0 must stay -0.
inline bool Same(float a, float b) {
    // The operator == would call the bit patterns 0x80000000 and 0 equal, and a NaN unequal to
    // itself.
    return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool Same(const game::Vector3Value& a, const game::Vector3Value& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

// The device the encrypted saves of the tests belong to, and the codec that reads them.
inline constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
inline game::ModelCodec CodecFor(game::ModelForm form) {
    if (form != game::ModelForm::RijndaelManaged) return game::ModelCodec(form);
    // Only the encrypted form needs a key, here of 32 bytes. The dereference relies on the
    // derivation succeeding for kDeviceId.
    return game::ModelCodec(form, *game::DeriveKey(game::KeyDerivation::DeviceIdUtf16, kDeviceId, 32));
}

}  // namespace persistence_test
