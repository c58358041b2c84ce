#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Input/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Frame-stamped input as text (the format is described in docs/input-script.md).
// A script records a run and plays it back: with the same seed the replay is
// the same run.
struct InputScriptEntry {
    std::int64_t frame = 0;
    bool isDelta = false;  // a frame-time line: `event` is unused, `delta` holds the seconds
    float delta = 0.0f;
    InputEvent event;

    bool operator==(const InputScriptEntry&) const = default;
};

struct InputScript {
    std::optional<std::uint64_t> seed;
    std::vector<InputScriptEntry> entries;  // frames never decrease
};

// A line that cannot be read names the source and its line number.
class InputScriptError : public ArgumentException {
public:
    InputScriptError(std::string_view source, int line, const std::string& problem);
    int Line() const { return _line; }

private:
    int _line;
};

InputScript ParseInputScript(std::string_view text, std::string_view sourceName);
InputScript LoadInputScript(const std::filesystem::path& path);

std::string FormatInputScriptEntry(const InputScriptEntry& entry);

}  // namespace engine
