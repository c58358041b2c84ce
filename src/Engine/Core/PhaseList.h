#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components of one per-frame phase, in creation order. Safe against adds and removes while
// it is being walked: a removed component is skipped, an added one waits for the next walk.
class PhaseList {
public:
    void Add(Component& component);
    void Remove(Component& component);
    std::size_t Count() const { return _count; }

    template <class F>
    void ForEach(F&& visit) {
        _walking = true;
        struct EndWalk {
            PhaseList& list;
            ~EndWalk() { list.FinishWalk(); }
        } endWalk{*this};
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (Component* component = _items[i].component) visit(*component);
        }
    }

private:
    struct Item {
        std::uint64_t id;  // kept on removal so the list stays searchable
        Component* component;
    };

    void Insert(Component& component);
    void FinishWalk();

    std::vector<Item> _items;
    std::vector<Component*> _added;  // while walking
    std::size_t _count = 0;
    bool _walking = false;
    bool _hasHoles = false;
};

}  // namespace engine
