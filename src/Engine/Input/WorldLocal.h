#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

class World;

// One service object per world (its input, its interface), found from any
// component through its world. The service registers itself while it lives.
template <typename T>
class WorldLocal {
public:
    static void Set(const World& world, T* service) {
        std::erase_if(Entries(), [&](const auto& e) { return e.first == &world; });
        if (service != nullptr) Entries().emplace_back(&world, service);
    }
    static T* Get(const World& world) {
        for (const auto& [owner, service] : Entries()) {
            if (owner == &world) return service;
        }
        return nullptr;
    }

private:
    static std::vector<std::pair<const World*, T*>>& Entries() {
        static std::vector<std::pair<const World*, T*>> entries;
        return entries;
    }
};

}  // namespace engine
