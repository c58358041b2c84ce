/*
 * Gathers the stun providers once, in Awake, so one added later goes unnoticed; with none at all,
 * no stun is active.
 */
#include "Plugins/App/Characters/Movement/Stun.h"

#include "Plugins/App/Movement/IStunProvider.h"

#include "Engine/Core/GameObject.h"

#include <algorithm>

namespace game {

void Stun::Awake() {
    GetGameObject().GetComponentsInChildren(_stunProviders);
}

bool Stun::IsActive() const {
    return std::any_of(_stunProviders.begin(), _stunProviders.end(),
                       [](const IStunProvider* provider) { return provider->IsActive(); });
}

}  // namespace game
