#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

// The widgets' notifications (click, value changed). Handlers run in
// subscription order over the list as it was when the raise started: one
// removed meanwhile is still called this time, one added is not. Raising
// allocates nothing.
template <typename... Args>
class UiCallbackList {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::size_t;

    Id Add(Handler handler) {
        _entries.push_back({++_lastId, std::move(handler), false});
        return _lastId;
    }

    void Remove(Id id) {
        for (Entry& entry : _entries) {
            if (entry.id == id && !entry.removed) {
                entry.removed = true;
                break;
            }
        }
        if (_raising == 0) Compact();
    }

    void Invoke(Args... args) {
        const std::size_t count = _entries.size();
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            // A deque keeps the running handler in place when it subscribes another.
            if (_entries[i].handler) _entries[i].handler(args...);
        }
        if (--_raising == 0) Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& entry : _entries) n += entry.removed ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool removed;
    };

    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    }

    std::deque<Entry> _entries;
    Id _lastId = 0;
    int _raising = 0;
};

}  // namespace engine
