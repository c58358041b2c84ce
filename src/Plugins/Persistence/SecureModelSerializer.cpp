/*
 * Picks the stored form that the base serializer works with from the chosen encryption, and makes
 * the key that form needs. Base64 gets an empty key; the encrypted form derives one from whatever
 * the device id source returns.
 */
#include "Plugins/Persistence/SecureModelSerializer.h"

#include "Engine/Core/Log.h"

#include <stdexcept>

namespace game {
namespace {

ModelForm FormOf(SecureModelSerializer::Encryption encryption) {
    switch (encryption) {
        case SecureModelSerializer::Encryption::Base64:
            return ModelForm::Base64;
        case SecureModelSerializer::Encryption::RijndaelManaged:
            return ModelForm::RijndaelManaged;
    }
    // Reached when a number outside the enumerators was cast to Encryption. It throws while the
    // base class is being initialized, so no serializer comes into being.
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter '_encryption')");
}

}  // namespace

SecureModelSerializer::SecureModelSerializer(std::string fileName, Encryption encryption,
                                             KeyDerivation derivation, DeviceIdSource deviceId)
    : ModelSerializer(std::move(fileName), FormOf(encryption)),
      _encryption(encryption),
      _derivation(derivation),
      _deviceId(std::move(deviceId)) {}

std::optional<std::string> SecureModelSerializer::MakeKey() {
    if (_encryption != Encryption::RijndaelManaged) return std::string();
    // Calling an empty std::function would throw, so a missing source counts as an empty
    // identifier, which then fails as too short.
    std::optional<std::string> key =
        DeriveKey(_derivation, _deviceId ? _deviceId() : std::string(), kAesKeyBytes);
    if (!key)
        engine::log::Error(Name(), "the device identifier is too short to make a {}-byte key", kAesKeyBytes);
    return key;
}

}  // namespace game
