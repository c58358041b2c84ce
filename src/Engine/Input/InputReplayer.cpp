#include "Engine/Input/InputReplayer.h"

namespace engine {

InputReplayer::InputReplayer(InputScript script) : _script(std::move(script)) {}

std::optional<float> InputReplayer::PrepareFrame(Input& input) {
    const std::int64_t frame = input.FrameIndex() + 1;
    std::optional<float> delta;
    // Entries of frames the run has already passed cannot happen any more.
    while (_next < _script.entries.size() && _script.entries[_next].frame < frame) ++_next;
    while (_next < _script.entries.size() && _script.entries[_next].frame == frame) {
        const InputScriptEntry& entry = _script.entries[_next++];
        if (entry.isDelta) {
            delta = entry.delta;
        } else {
            input.Push(entry.event);
        }
    }
    return delta;
}

}  // namespace engine
