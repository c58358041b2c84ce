#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Task.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Time;

struct TaskId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TaskId, TaskId) = default;
};

// Runs resumable tasks once per frame. A task with an owner stops when the owner is destroyed
// or its object is no longer active in the hierarchy.
class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time) : _time(time) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task up to its first wait before returning. The id stays valid after it ends.
    TaskId Start(Task task, Component* owner = nullptr);
    void Stop(TaskId id);
    void StopOwnedBy(const Component& owner);
    bool IsRunning(TaskId id) const;
    std::size_t RunningCount() const;

    // Resumes every task whose wait is over; tasks started meanwhile wait for the next frame.
    void Tick();

    const Time& GetTime() const { return _time; }

private:
    struct Slot {
        TaskId id;
        Task::Handle handle;
        Handle<Component> owner;
        bool hasOwner = false;
        bool stopped = false;
    };

    bool IsReady(const Slot& slot) const;
    // Runs one step; marks the slot stopped when the task ends or throws.
    void Step(std::size_t index);
    void Compact();

    const Time& _time;
    std::vector<Slot> _slots;
    std::uint64_t _lastId = 0;
    int _tickDepth = 0;
};

}  // namespace engine
