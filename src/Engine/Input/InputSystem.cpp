/*
 * Ties one Input to its world's frames: construction registers the object, at most one per world,
 * and each frame start queues replayed events, records the frame time and then begins the input's
 * frame.
 */
#include "Engine/Input/InputSystem.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Input/WorldLocal.h"

namespace engine {

InputSystem::InputSystem(World& world) : _world(world) {
    if (WorldLocal<InputSystem>::Get(world) != nullptr) {
        throw InvalidOperationException("The world already has an input system.");
    }
    WorldLocal<InputSystem>::Set(world, this);
    world.AddSubsystem(*this);
}

InputSystem::~InputSystem() {
    _world.RemoveSubsystem(*this);
    WorldLocal<InputSystem>::Set(_world, nullptr);
}

InputSystem* InputSystem::Of(const World& world) {
    return WorldLocal<InputSystem>::Get(world);
}

void InputSystem::Replay(InputScript script) {
    _replayer = std::make_unique<InputReplayer>(std::move(script));
}

void InputSystem::Record(const std::filesystem::path& path, std::optional<std::uint64_t> seed) {
    _recorder.reset();  // the old one lets go of the input before the new one takes it
    _recorder = std::make_unique<InputRecorder>(_input, path, seed);
}

std::optional<float> InputSystem::PrepareFrame() {
    const std::int64_t frame = _input.FrameIndex() + 1;
    // The loop may have prepared this frame already; without this check the call from OnBeginFrame
    // would ask the replayer for the same frame twice.
    if (_preparedFrame == frame) return std::nullopt;
    _preparedFrame = frame;
    return _replayer ? _replayer->PrepareFrame(_input) : std::nullopt;
}

void InputSystem::OnBeginFrame() {
    PrepareFrame();
    // The time is noted before BeginFrame, so it is recorded ahead of whatever that call does.
    if (_recorder) _recorder->RecordFrameDelta(_world.GetTime().UnscaledDeltaTime());
    _input.BeginFrame();
}

}  // namespace engine
