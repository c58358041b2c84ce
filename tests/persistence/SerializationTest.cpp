/*
 * Encodes models that hold extreme values, decodes them again and checks that the fields come back
 * unchanged. The EveryForm tests take the storage form from GetParam and share RoundTrip, so a
 * form added to the instantiation list runs through all of them. The plain tests further down work
 * with fixed input on the layers underneath: Base64 text, AES encryption and key derivation. Data
 * that can't be read has to surface as SerializationError, while an identifier too short for a key
 * gives an empty optional instead.
 */
#include "Models.h"

#include "Plugins/Persistence/Serialization/Aes.h"
#include "Plugins/Persistence/Serialization/Base64.h"
#include "Plugins/Persistence/Serialization/DeviceKey.h"

#include <gtest/gtest.h>

using game::ModelForm;
using game::SerializationError;
using namespace persistence_test;

namespace {

class EveryForm : public testing::TestWithParam<ModelForm> {
protected:
    template <class T>
    T RoundTrip(const T& model) {
        const game::ModelCodec codec = CodecFor(GetParam());
        return codec.Decode<T>(codec.Encode(model));
    }
};

TEST_P(EveryForm, MoneyAndScoresKeepTheEndsOfTheRange) {
    const auto back = RoundTrip(ExtremeMoney());
    EXPECT_EQ(back.Money, kMax64);
    EXPECT_EQ(back.TimerHighScore, kMin64);
    EXPECT_EQ(back.CreativeViolenceHighScore, -1);
}

TEST_P(EveryForm, StatisticsKeepTheFirstLoginSetOrUnset) {
    for (bool withLogin : {true, false}) {
        const auto back = RoundTrip(ExtremeStatistics(withLogin));
        EXPECT_EQ(back.TotalMoneySpent, kMin64);
        EXPECT_EQ(back.FirstLogin, ExtremeStatistics(withLogin).FirstLogin) << withLogin;
    }
}

TEST_P(EveryForm, SessionKeepsFloatsBitForBitAndOddText) {
    const game::SessionModel in = ExtremeSession();
    const game::SessionModel back = RoundTrip(in);
    EXPECT_TRUE(back.PositionIsValid);
    EXPECT_TRUE(Same(back.Position, in.Position));
    EXPECT_TRUE(Same(back.CameraRotation, in.CameraRotation));
    EXPECT_EQ(back.Score, kMin64);
    // Must be an ASSERT: the loop below indexes three elements and would run past the end of a
    // shorter vector.
    ASSERT_EQ(back.Weapons.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.Weapons[i].WeaponId, in.Weapons[i].WeaponId);
        EXPECT_EQ(back.Weapons[i].Ammo, in.Weapons[i].Ammo);
    }
    EXPECT_EQ(back.EquippedWeaponIndex, -1);
}

TEST_P(EveryForm, UpgradesKeepTheirLevelsInOrder) {
    const auto back = RoundTrip(ExtremeUpgrades());
    EXPECT_EQ(back.MaxAmmoLevel, ExtremeUpgrades().MaxAmmoLevel);
    EXPECT_EQ(back.MaxHealthLevel, ExtremeUpgrades().MaxHealthLevel);
    EXPECT_EQ(back.EnduranceLevel, 3);
    ASSERT_EQ(back.Levels.size(), 2u);
    // Bytes outside ASCII, so an id has to survive the text forms as well as the binary one.
    EXPECT_EQ(back.Levels[1].Id, "\xe6\x9e\xaa");
    EXPECT_EQ(back.Levels[1].Level, -7);
}

// A set emptied by the player must not come back with the fresh model's "default" in it.
TEST_P(EveryForm, SkinsKeepAnEmptySetEmpty) {
    for (bool empty : {false, true}) {
        const auto back = RoundTrip(ExtremeSkins(empty));
        EXPECT_EQ(back.ActiveSkinId, ExtremeSkins(empty).ActiveSkinId);
        EXPECT_EQ(back.PurchasedSkinIds, ExtremeSkins(empty).PurchasedSkinIds) << empty;
    }
}

TEST_P(EveryForm, AStoredModelOfAnotherTypeIsRefused) {
    const game::ModelCodec codec = CodecFor(GetParam());
    // The bytes are well formed for this very codec, so the refusal has to come from the model's
    // type and not from damaged data.
    EXPECT_THROW(codec.Decode<game::SkinsModel>(codec.Encode(ExtremeMoney())), SerializationError);
}

std::string FormName(const testing::TestParamInfo<ModelForm>& info) {
    // The enumerator's value is the index, so the names must follow the order of the enumerators,
    // and a new form needs its name here or the lookup runs off the array.
    static const char* const names[] = {"Binary", "Xml", "Base64", "Aes"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryForm,
                         testing::Values(ModelForm::Binary, ModelForm::Xml, ModelForm::Base64,
                                         ModelForm::RijndaelManaged),
                         FormName);

TEST(Base64, LongPayloadsStayOnOneLineAndWhiteSpaceIsIgnoredOnTheWayIn) {
    const std::string bytes(100, '\xfe');
    const std::string text = game::EncodeBase64(bytes);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    // Each started group of three bytes becomes four characters: 100 bytes are 33 full groups and
    // one of a single byte, so 34 groups.
    EXPECT_EQ(text.size(), 4u * 34);
    std::string spaced;
    // Breaks go in after characters 0, 7, 14 and so on, which puts them inside groups of four as
    // well as between them.
    for (std::size_t i = 0; i < text.size(); ++i) spaced += text.substr(i, 1) + (i % 7 == 0 ? "\r\n " : "");
    EXPECT_EQ(game::DecodeBase64(spaced), bytes);
    // These lengths meet each kind of padding: one byte leaves two signs, two bytes leave one, and
    // three leave none.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u}) {
        EXPECT_EQ(game::DecodeBase64(game::EncodeBase64(bytes.substr(0, n))), bytes.substr(0, n)) << n;
    }
}

TEST(Base64, TextOutsideTheAlphabetOrWithMisplacedPaddingIsRefused) {
    for (const char* bad : {"QUJD*A==", "QU=D", "QUJDR", "====", "QUJD\x01", "QQ=A"}) {
        EXPECT_THROW(game::DecodeBase64(bad), SerializationError) << bad;
    }
}

TEST(Aes, EveryWriteDrawsItsOwnIvAndAnotherKeyCannotRead) {
    const std::string key(32, 'k');
    const std::string a = game::EncryptAes(key, "the same plain text");
    const std::string b = game::EncryptAes(key, "the same plain text");
    // The IV takes the first 16 bytes of the output, so the same text under the same key must
    // already differ there.
    EXPECT_NE(a.substr(0, 16), b.substr(0, 16));
    EXPECT_EQ(game::DecryptAes(key, a), "the same plain text");
    // A wrong key nearly always fails the padding; when it happens to pass, the frame catches it.
    const game::ModelCodec mine(ModelForm::RijndaelManaged, key);
    const game::ModelCodec other(ModelForm::RijndaelManaged, std::string(32, 'o'));
    EXPECT_THROW(other.Decode<game::MoneyAndScoreModel>(mine.Encode(ExtremeMoney())), SerializationError);
}

TEST(DeviceKey, TheIdentifierInUtf16MakesTheKeyAndAShortOneMakesNone) {
    const auto key = game::DeriveKey(game::KeyDerivation::DeviceIdUtf16, "0123456789abcdefXYZ", 32);
    ASSERT_TRUE(key.has_value());
    // Sixteen characters at two bytes each, low byte first, fill the 32 bytes, so the trailing XYZ
    // goes unused. The explicit length is needed because the literal contains zeros.
    EXPECT_EQ(
        *key,
        std::string("0\0001\0002\0003\0004\0005\0006\0007\0008\0009\000a\000b\000c\000d\000e\000f\000", 32));
    // Fifteen characters make only 30 of the 32 bytes asked for.
    EXPECT_FALSE(game::DeriveKey(game::KeyDerivation::DeviceIdUtf16, "0123456789abcde", 32).has_value());
}

}  // namespace
