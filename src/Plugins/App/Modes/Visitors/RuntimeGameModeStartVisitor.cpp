/*
 * Starts the countdown of a timed mode with the duration that the mode carries.
 */
#include "Plugins/App/Modes/Visitors/RuntimeGameModeStartVisitor.h"

#include "Plugins/App/Modes/GameTimer.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/Modes/TimerGameMode.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void RuntimeGameModeStartVisitor::Visit(const TimerGameMode& mode) {
    GameTimer* timer = nullptr;
    // Searches from the RuntimeGameMode, since the visitor itself is no component.
    ValidationExtensions::Require(&_runtimeGameMode, timer);
    timer->StartTimer(mode.DurationInSeconds());
}

}  // namespace game
