#pragma once

#include "Plugins/Persistence/ModelSerializer.h"
#include "Plugins/Persistence/Serialization/DeviceKey.h"

namespace game {

// Saves as Base64 text or encrypted with a key made from the device's identifier, so they are
// not edited by hand. Neither the key nor the identifier is ever logged.
class SecureModelSerializer : public ModelSerializer {
public:
    enum class Encryption : int { Base64 = 0, RijndaelManaged = 1 };

    explicit SecureModelSerializer(std::string fileName = "file.save",
                                   Encryption encryption = Encryption::Base64,
                                   KeyDerivation derivation = KeyDerivation::DeviceIdUtf16,
                                   DeviceIdSource deviceId = ReadMachineId);

protected:
    std::optional<std::string> MakeKey() override;

private:
    Encryption _encryption;
    KeyDerivation _derivation;
    DeviceIdSource _deviceId;
};

}  // namespace game
