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
        const CallbackHandle handle{++_lastId};
        // A raise under way walks _entries by reference: what it adds waits aside until it ends.
        if (_raiseDepth > 0) {
            _added.push_back(std::make_unique<Entry>(Entry{std::move(handler), handle.id, 0}));
            _compactDue = true;
        } else {
            _entries.push_back(Entry{std::move(handler), handle.id, 0});
        }
        return handle;
    }

    // Answers whether the handle named a live subscription.
    bool Unsubscribe(CallbackHandle handle) {
        Entry* entry = Find(handle);
        if (entry == nullptr) return false;
        entry->removedAt = ++_clock;
        if (_raiseDepth == 0)
            Compact();
        else
            _compactDue = true;
        return true;
    }

    std::size_t Count() const {
        std::size_t live = 0;
        for (const Entry& entry : _entries) live += entry.removedAt == 0 ? 1 : 0;
        for (const auto& entry : _added) live += entry->removedAt == 0 ? 1 : 0;
        return live;
    }

    void Raise(Args... args) {
        // Entries only leave between raises, so an empty list is idle: nobody listens, nothing to pay.
        if (_entries.empty()) return;
        if (_raiseDepth == 0) {
            // Between raises nothing removed is left and nothing waits aside: every entry is live.
            // Nothing reallocates the entries during the raise, so the walk can hold on to them.
            RaiseScope scope(*this);
            for (Entry& entry : _entries) entry.handler(args...);
            return;
        }
        RaiseNested(args...);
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
            if (--_list._raiseDepth == 0 && _list._compactDue) _list.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        CallbackList& _list;
    };

    // Out of line: only handlers that raise their own event again come here.
    [[gnu::noinline]] void RaiseNested(Args... args) {
        const std::uint64_t startedAt = _clock;
        const std::size_t count = _entries.size();
        const std::size_t added = _added.size();
        RaiseScope scope(*this);
        // Removed entries stay in place until the outermost raise ends, so indices and handlers
        // stay valid; entries added meanwhile are past `added`.
        for (std::size_t i = 0; i < count; ++i) Call(_entries[i], startedAt, args...);
        for (std::size_t i = 0; i < added; ++i) Call(*_added[i], startedAt, args...);
    }

    static void Call(Entry& entry, std::uint64_t startedAt, Args... args) {
        if (entry.removedAt != 0 && entry.removedAt <= startedAt) return;
        entry.handler(args...);
    }

    Entry* Find(CallbackHandle handle) {
        for (Entry& entry : _entries)
            if (entry.id == handle.id && entry.removedAt == 0) return &entry;
        for (auto& entry : _added)
            if (entry->id == handle.id && entry->removedAt == 0) return entry.get();
        return nullptr;
    }

    // Only between raises: drops removed entries and joins the ones added meanwhile, in order.
    void Compact() {
        for (auto& entry : _added) _entries.push_back(std::move(*entry));
        _added.clear();
        std::erase_if(_entries, [](const Entry& entry) { return entry.removedAt != 0; });
        _compactDue = false;
    }

    std::vector<Entry> _entries;                 // contiguous: a raise walks them in order
    std::vector<std::unique_ptr<Entry>> _added;  // during a raise; stable while handlers run
    std::uint64_t _lastId = 0;
    std::uint64_t _clock = 0;  // ticks on every removal
    int _raiseDepth = 0;
    bool _compactDue = false;  // something was removed or waits aside since the outermost raise began
};

}  // namespace game
