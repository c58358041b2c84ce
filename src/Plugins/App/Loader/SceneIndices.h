#pragma once

namespace game {

// The game's scenes by build index.
struct SceneIndices {
    // Loads the next scene in the background (by default the menu).
    static constexpr int kStartUp = 0;
    static constexpr int kMenu = 1;
    static constexpr int kGame = 2;
};

}  // namespace game
