/*
 * Both overloads end in Danger, so its listeners hear targeted hits too, without the target.
 */
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"

namespace game {

void DangerEventBus::Broadcast(ITarget& hittable, const DangerArgs& args) {
    _targetedDanger.Raise(hittable, args);
    _danger.Raise(args);
}

void DangerEventBus::Broadcast(const DangerArgs& args) {
    _danger.Raise(args);
}

}  // namespace game
