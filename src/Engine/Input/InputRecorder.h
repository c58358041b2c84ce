#pragma once

#include "Engine/Input/Input.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {

// Writes every event the input applies, and each frame's time, as an input
// script. The file is complete after every frame, so a crash keeps the run.
class InputRecorder {
public:
    InputRecorder(Input& input, const std::filesystem::path& path, std::optional<std::uint64_t> seed);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The unscaled time the frame ran with; call once per frame, before BeginFrame.
    void RecordFrameDelta(float delta);
    void Flush();
    // False once a write failed: the recording is incomplete.
    bool Good() const { return static_cast<bool>(_file); }

private:
    Input& _input;
    std::ofstream _file;
};

}  // namespace engine
