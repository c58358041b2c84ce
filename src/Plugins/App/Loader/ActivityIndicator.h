#pragma once

namespace game {

// The device's busy indicator, shown while a scene loads. Phones draw one; the desktop draws
// nothing and only remembers whether one would spin.
struct ActivityIndicator {
    static void Start() { Spinning() = true; }
    static void Stop() { Spinning() = false; }
    static bool IsSpinning() { return Spinning(); }

private:
    static bool& Spinning() {
        static bool spinning = false;
        return spinning;
    }
};

}  // namespace game
