/*
 * Streams the events an input applies, and each frame's time, to a text file through an observer
 * it installs on construction and removes on destruction.
 */
#include "Engine/Input/InputRecorder.h"

#include "Engine/Core/Errors.h"
#include "Engine/Input/InputScript.h"

#include <cerrno>
#include <system_error>

namespace engine {

InputRecorder::InputRecorder(Input& input, const std::filesystem::path& path,
                             std::optional<std::uint64_t> seed)
    : _input(input), _file(path, std::ios::trunc) {
    const auto fail = [&path] {
        throw std::filesystem::filesystem_error("cannot write the input script", path,
                                                std::error_code(errno, std::generic_category()));
    };
    if (!_file) fail();
    _file << "# Metro Mayhem input script: frame-stamped events, see docs/input-script.md\n";
    if (seed) _file << "seed " << *seed << '\n';
    // A full disk shows here, before the run, rather than as an empty recording after it.
    _file.flush();
    if (!_file) fail();
    _input.SetObserver([this](std::int64_t frame, const InputEvent& event) {
        _file << FormatInputScriptEntry({frame, false, 0.0f, event}) << '\n';
    });
}

InputRecorder::~InputRecorder() {
    // The observer captures this, so it must go before the recorder does; the input has to outlive
    // both.
    _input.SetObserver({});
    _file.flush();
}

void InputRecorder::RecordFrameDelta(float delta) {
    // BeginFrame has not run yet, so the coming frame is the index plus one: 0 while FrameIndex()
    // is still -1.
    _file << FormatInputScriptEntry({_input.FrameIndex() + 1, true, delta, {}}) << '\n';
    _file.flush();
}

void InputRecorder::Flush() {
    _file.flush();
}

}  // namespace engine
