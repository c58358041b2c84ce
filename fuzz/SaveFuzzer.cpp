// Any bytes in a save file either load as a model or fail with a SerializationError; a model
// that loads writes back to bytes that load as the same model. One target per form of save.
#include "Plugins/App/Persistence/Session/SessionModel.h"
#include "Plugins/Persistence/Serialization/DeviceKey.h"
#include "Plugins/Persistence/Serialization/ModelCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

const game::ModelCodec& Codec() {
    static const game::ModelCodec codec(
        static_cast<game::ModelForm>(MM_SAVE_FORM),
        *game::DeriveKey(game::KeyDerivation::DeviceIdUtf16, "0123456789abcdef0123456789abcdef", 32));
    return codec;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    game::SessionModel model;
    try {
        model = Codec().Decode<game::SessionModel>(bytes);
    } catch (const game::SerializationError&) {
        return 0;
    }
    // Binary bytes compare models field by field, NaNs and -0 included.
    const game::ModelCodec exact(game::ModelForm::Binary);
    const game::SessionModel again = Codec().Decode<game::SessionModel>(Codec().Encode(model));
    if (exact.Encode(again) != exact.Encode(model)) std::abort();
    return 0;
}
