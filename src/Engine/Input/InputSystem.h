#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputRecorder.h"
#include "Engine/Input/InputReplayer.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class World;

// The world's input: begins the input's frame first thing in every frame.
// It can play a script instead of the devices, and record what it applies.
// Components reach it through InputSystem::Of(GetWorld()).
class InputSystem final : public ISubsystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Null when the world has none.
    static InputSystem* Of(const World& world);

    Input& GetInput() { return _input; }
    const Input& GetInput() const { return _input; }

    void Replay(InputScript script);
    // Throws std::filesystem::filesystem_error when the file cannot be written.
    void Record(const std::filesystem::path& path, std::optional<std::uint64_t> seed);
    // Whether a recording lost events to a failed write.
    bool RecordingFailed() const { return _recorder != nullptr && !_recorder->Good(); }
    bool IsReplaying() const { return _replayer != nullptr; }
    bool ReplayFinished() const { return _replayer != nullptr && _replayer->Finished(); }

    // Queues the replayed events of the coming frame and returns its recorded
    // time, so a loop can run the frame as long as it lasted when recorded.
    // Optional: the frame start does it when the loop did not.
    std::optional<float> PrepareFrame();

    std::string_view SubsystemName() const override { return "Input"; }
    void OnBeginFrame() override;

private:
    World& _world;
    Input _input;
    std::unique_ptr<InputReplayer> _replayer;
    std::unique_ptr<InputRecorder> _recorder;
    std::int64_t _preparedFrame = -1;
};

}  // namespace engine
