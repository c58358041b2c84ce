/*
 * Runs the machine at Start if configured to and an initial state exists.
 */
#include "Plugins/FSA/Components/Easy/EasyFsa.h"

namespace game {

void EasyFsa::Start() {
    if (!_runOnStart) return;
    if (InitialState() == nullptr) {
        engine::log::Error(Name(), "Initial state is not set, cannot run now.");
        return;
    }
    Run();
}

}  // namespace game
