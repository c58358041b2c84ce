#pragma once

namespace engine {

// Counts draw calls issued since the last reset; every GL draw in the renderer goes through it.
class DrawCounter {
public:
    static void Count() { ++_count; }
    static int Take() {
        const int count = _count;
        _count = 0;
        return count;
    }

private:
    static inline int _count = 0;
};

}  // namespace engine
