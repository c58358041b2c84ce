#pragma once

#include "Engine/Core/Guard.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

// Identifies one subscription; Unsubscribe removes exactly that one.
struct SubscriptionId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(SubscriptionId, SubscriptionId) = default;
};

// A synchronous multicast callback list. Handlers run in subscription order over the list as it
// was when the raise began: one removed during the raise is still called this time, one added is
// not. Duplicates are allowed. Raising allocates nothing; nested raises are fine.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // context names the subscriber in the log when its handler throws.
    SubscriptionId Subscribe(Handler handler, const Object* context = nullptr) {
        const SubscriptionId id{++_lastId};
        _entries.push_back(std::make_unique<Entry>(Entry{id, std::move(handler), context, kNotRemoved}));
        return id;
    }

    // Returns false when the id is unknown or already removed.
    bool Unsubscribe(SubscriptionId id) {
        for (auto& entry : _entries) {
            if (entry->id == id && entry->removedAfterRaise == kNotRemoved) {
                entry->removedAfterRaise = _lastRaise;
                Compact();
                return true;
            }
        }
        return false;
    }

    void UnsubscribeAll() {
        for (auto& entry : _entries) {
            if (entry->removedAfterRaise == kNotRemoved) entry->removedAfterRaise = _lastRaise;
        }
        Compact();
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : _entries) count += entry->removedAfterRaise == kNotRemoved ? 1 : 0;
        return count;
    }

    void Raise(Args... args) {
        const std::uint64_t raise = ++_lastRaise;
        const std::size_t snapshot = _entries.size();
        RaiseScope scope(*this);
        for (std::size_t i = 0; i < snapshot; ++i) {
            Entry* entry = _entries[i].get();
            // An entry removed before this raise began is skipped; one removed since is still called.
            if (entry->removedAfterRaise < raise) continue;
            Guarded(entry->context, [&] { entry->handler(args...); });
        }
    }

private:
    static constexpr std::uint64_t kNotRemoved = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        SubscriptionId id;
        Handler handler;
        const Object* context;
        std::uint64_t removedAfterRaise;  // the last raise that still sees it
    };

    struct RaiseScope {
        explicit RaiseScope(Event& event) : event(event) { ++event._raiseDepth; }
        ~RaiseScope() {
            --event._raiseDepth;
            event.Compact();
        }
        Event& event;
    };

    // Removed entries stay in place while a raise may still reach them.
    void Compact() {
        if (_raiseDepth > 0) return;
        std::erase_if(_entries, [](const auto& entry) { return entry->removedAfterRaise != kNotRemoved; });
    }

    // Entries are boxed so a handler keeps its address while a subscribe during the raise grows the list.
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _lastId = 0;
    std::uint64_t _lastRaise = 0;
    int _raiseDepth = 0;
};

}  // namespace engine
