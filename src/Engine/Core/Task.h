#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class TaskScheduler;

// A resumable task: a coroutine that waits with co_await on NextFrame, WaitFrames, WaitSeconds,
// WaitSecondsUnscaled or WaitUntil. Hand it to World::StartTask, which runs its first step at
// once; the frame resumes it after the per-frame hooks. Waiting allocates nothing.
class Task {
public:
    enum class WaitKind : std::uint8_t { None, Frames, ScaledTime, UnscaledTime, Condition };

    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        TaskScheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        std::int64_t untilFrame = 0;  // every wait lasts at least until this frame
        double untilTime = 0;
        bool (*condition)(void*) = nullptr;
        void* conditionState = nullptr;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Task(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

namespace detail {
std::int64_t CurrentFrame(const TaskScheduler& scheduler);
double CurrentTime(const TaskScheduler& scheduler, bool unscaled);

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after n frames (at least one).
struct WaitFrames : detail::WaitBase {
    explicit WaitFrames(int frames) : frames(frames < 1 ? 1 : frames) {}
    void await_suspend(Task::Handle handle) const {
        auto& promise = handle.promise();
        promise.wait = Task::WaitKind::Frames;
        promise.untilFrame = detail::CurrentFrame(*promise.scheduler) + frames;
    }
    int frames;
};

struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames(1) {}
};

// Resumes once this much scaled game time has passed (never in the same frame).
struct WaitSeconds : detail::WaitBase {
    explicit WaitSeconds(float seconds, bool unscaled = false) : seconds(seconds), unscaled(unscaled) {}
    void await_suspend(Task::Handle handle) const {
        auto& promise = handle.promise();
        promise.wait = unscaled ? Task::WaitKind::UnscaledTime : Task::WaitKind::ScaledTime;
        promise.untilFrame = detail::CurrentFrame(*promise.scheduler) + 1;
        promise.untilTime = detail::CurrentTime(*promise.scheduler, unscaled) + seconds;
    }
    float seconds;
    bool unscaled;
};

// As WaitSeconds, on unscaled time: goes on while the game is paused.
struct WaitSecondsUnscaled : WaitSeconds {
    explicit WaitSecondsUnscaled(float seconds) : WaitSeconds(seconds, true) {}
};

// Resumes in the first later frame in which the condition holds. The condition lives in the
// task's frame for as long as it waits.
template <class Condition>
struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}
    void await_suspend(Task::Handle handle) {
        auto& promise = handle.promise();
        promise.wait = Task::WaitKind::Condition;
        promise.untilFrame = detail::CurrentFrame(*promise.scheduler) + 1;
        promise.condition = [](void* state) {
            return static_cast<bool>((*static_cast<Condition*>(state))());
        };
        promise.conditionState = &condition;
    }
    Condition condition;
};

}  // namespace engine
