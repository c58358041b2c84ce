// Any text is either a script or a clean error naming its line; a script that reads writes back
// to text that reads as the same script.
#include "Engine/Input/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script;
    try {
        script = engine::ParseInputScript(text, "fuzz.txt");
    } catch (const engine::InputScriptError&) {
        return 0;
    }
    std::string again = script.seed ? "seed " + std::to_string(*script.seed) + "\n" : "";
    for (const engine::InputScriptEntry& entry : script.entries)
        again += engine::FormatInputScriptEntry(entry) + "\n";
    const engine::InputScript reread = engine::ParseInputScript(again, "again.txt");
    if (reread.seed != script.seed || reread.entries != script.entries) std::abort();
    return 0;
}
