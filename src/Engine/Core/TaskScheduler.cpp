/*
 * Keeps started coroutines in a list of slots and resumes the ones whose wait is over. Awaiting
 * stores a frame, a time or a condition in the task's promise; Tick has IsReady test it and Step
 * resume the coroutine. Stopping only marks a slot, and Compact destroys marked slots once
 * _tickDepth is back to zero, so indices hold while tasks run.
 */
#include "Engine/Core/TaskScheduler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace engine {

namespace detail {
std::int64_t CurrentFrame(const TaskScheduler& scheduler) {
    return scheduler.GetTime().FrameCount();
}
// Inside a physics step TimeSinceStart gives the fixed time, so a scaled wait begun there counts
// from that.
double CurrentTime(const TaskScheduler& scheduler, bool unscaled) {
    return unscaled ? scheduler.GetTime().UnscaledTime() : scheduler.GetTime().TimeSinceStart();
}
}  // namespace detail

TaskScheduler::~TaskScheduler() {
    for (Slot& slot : _slots) {
        if (slot.handle) slot.handle.destroy();
    }
}

TaskId TaskScheduler::Start(Task task, Component* owner) {
    if (!task.Valid()) return {};
    Slot slot;
    // Ids start at 1, so a default TaskId matches no task.
    slot.id = TaskId{++_lastId};
    // The slot owns the coroutine from here on; the scheduler pointer must be set before the first
    // step, because the awaiters read the clock through it.
    slot.handle = task.Release();
    slot.handle.promise().scheduler = this;
    slot.owner = owner;
    // Remembered separately so that a null owner handle in Tick means a destroyed owner, not a
    // task started without one.
    slot.hasOwner = owner != nullptr;
    _slots.push_back(std::move(slot));
    ++_tickDepth;  // keep the slot while its first step runs
    try {
        Step(_slots.size() - 1);
    } catch (...) {
        --_tickDepth;
        Compact();
        throw;
    }
    const TaskId id = _slots.back().id;
    --_tickDepth;
    Compact();
    return id;
}

void TaskScheduler::Stop(TaskId id) {
    for (Slot& slot : _slots) {
        if (slot.id == id) slot.stopped = true;
    }
    Compact();
}

void TaskScheduler::StopOwnedBy(const Component& owner) {
    for (Slot& slot : _slots) {
        if (slot.hasOwner && slot.owner.Get() == &owner) slot.stopped = true;
    }
    Compact();
}

bool TaskScheduler::IsRunning(TaskId id) const {
    // A stopped slot can linger until the next Compact, so it must not count as running.
    return std::any_of(_slots.begin(), _slots.end(),
                       [&](const Slot& slot) { return slot.id == id && !slot.stopped; });
}

std::size_t TaskScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_slots.begin(), _slots.end(), [](const Slot& s) { return !s.stopped; }));
}

bool TaskScheduler::IsReady(const Slot& slot) const {
    const Task::promise_type& promise = slot.handle.promise();
    // Checked before the kind of wait: WaitSeconds(0) begun in frame 7 has untilFrame 8, so it
    // cannot resume again in frame 7, and a condition is not called before then either.
    if (_time.FrameCount() < promise.untilFrame) return false;
    switch (promise.wait) {
        case Task::WaitKind::None:
        case Task::WaitKind::Frames:
            return true;
        case Task::WaitKind::ScaledTime:
            return _time.TimeSinceStart() >= promise.untilTime;
        case Task::WaitKind::UnscaledTime:
            return _time.UnscaledTime() >= promise.untilTime;
        case Task::WaitKind::Condition:
            return promise.condition(promise.conditionState);
    }
    return true;
}

void TaskScheduler::Step(std::size_t index) {
    Slot& slot = _slots[index];
    Task::Handle handle = slot.handle;
    const Component* owner = slot.owner.Get();
    bool finished = false;
    const bool ok = Guarded(owner, [&] {
        auto& promise = handle.promise();
        promise.wait = Task::WaitKind::None;
        handle.resume();
        finished = handle.done();
        // The promise caught the exception inside the coroutine, so resume returned normally;
        // rethrowing hands it to Guarded together with the owner.
        if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    });
    // The slot may have moved while the step started other tasks.
    if (!ok || finished) _slots[index].stopped = true;
}

void TaskScheduler::Tick() {
    ++_tickDepth;
    try {
        // Tasks started during the loop are appended at or beyond this count, so they are not
        // stepped again in this pass.
        const std::size_t count = _slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = _slots[i];
            if (slot.stopped) continue;
            if (slot.hasOwner) {
                const Component* owner = slot.owner.Get();
                if (!owner || !owner->GetGameObject().ActiveInHierarchy()) {
                    slot.stopped = true;
                    continue;
                }
            }
            bool ready = false;
            if (!Guarded(slot.owner.Get(), [&] { ready = IsReady(slot); })) {
                _slots[i].stopped = true;
                continue;
            }
            if (ready) Step(i);
        }
    } catch (...) {
        --_tickDepth;
        Compact();
        throw;
    }
    --_tickDepth;
    Compact();
}

void TaskScheduler::Compact() {
    // A task may stop itself or others from within its own step, and destroying a coroutine that
    // is not suspended is undefined behaviour.
    if (_tickDepth > 0) return;
    std::erase_if(_slots, [](Slot& slot) {
        if (!slot.stopped) return false;
        slot.handle.destroy();
        return true;
    });
}

}  // namespace engine
