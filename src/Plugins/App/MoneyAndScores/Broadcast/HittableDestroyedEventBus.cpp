#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"

namespace game {

void HittableDestroyedEventBus::Broadcast(IHittable& hittable, const DangerArgs& args, TargetType type) {
    // Nobody listening: no record to copy.
    if (_hittableDestroyed.Count() == 0) return;
    _hittableDestroyed.Raise({&hittable, args, type});
}

}  // namespace game
