#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// Names one subscription so it can be removed again; handlers themselves are
// not comparable.
struct CallbackHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const CallbackHandle&) const = default;
};

// A synchronous multicast list. A raise calls the handlers subscribed when it
// started, in subscription order: one removed meanwhile is still called this
// time, one added is not. Raising allocates nothing; subscribing does.
template <typename... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    void Reserve(std::size_t count) { _entries.reserve(count); }

    CallbackHandle Subscribe(Handler handler) {
        auto entry = std::make_unique<Entry>();
        entry->handler = std::move(handler);
        entry->id = ++_lastId;
        _entries.push_back(std::move(entry));
        return CallbackHandle{_entries.back()->id};
    }

    // Answers whether the handle named a live subscription.
    bool Unsubscribe(CallbackHandle handle) {
        for (auto& entry : _entries) {
            if (entry->id != handle.id || entry->removedAt != 0) continue;
            entry->removedAt = ++_clock;
            _hasRemoved = true;
            if (_raiseDepth == 0) Compact();
            return true;
        }
        return false;
    }

    std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& entry : _entries) live += entry->removedAt == 0 ? 1 : 0;
        return live;
    }

    void Raise(Args... args) {
        const std::uint64_t startedAt = _clock;
        const std::size_t count = _entries.size();
        RaiseScope scope(*this);
        // Entries added meanwhile go past `count`; removed ones stay in place
        // until the outermost raise ends, so indices and handlers stay valid.
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.removedAt != 0 && entry.removedAt <= startedAt) continue;
            entry.handler(args...);
        }
    }

private:
    struct Entry {
        Handler handler;
        std::uint64_t id = 0;
        std::uint64_t removedAt = 0;  // removal clock; 0 while subscribed
    };

    class RaiseScope {
    public:
        explicit RaiseScope(CallbackList& list) : _list(list) { ++_list._raiseDepth; }
        ~RaiseScope() {
            if (--_list._raiseDepth == 0 && _list._hasRemoved) _list.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        CallbackList& _list;
    };

    void Compact() {
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) { return entry->removedAt != 0; });
        _hasRemoved = false;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _lastId = 0;
    std::uint64_t _clock = 0;  // ticks on every removal
    int _raiseDepth = 0;
    bool _hasRemoved = false;
};

}  // namespace game
