#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Input/InputScript.h"

#include <cstddef>
#include <optional>

namespace engine {

// Plays an input script back into an input, frame by frame, as a player would
// have typed it.
class InputReplayer {
public:
    explicit InputReplayer(InputScript script);

    // Pushes the events of the frame the input starts next; returns that frame's
    // recorded time, if the script has one. Call before Input::BeginFrame.
    std::optional<float> PrepareFrame(Input& input);
    bool Finished() const { return _next >= _script.entries.size(); }
    std::optional<std::uint64_t> Seed() const { return _script.seed; }

private:
    InputScript _script;
    std::size_t _next = 0;
};

}  // namespace engine
