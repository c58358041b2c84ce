#pragma once

#include "Plugins/App/Characters/Team.h"
#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class Character;
class CharacterInVehicle;
class DangerArgs;
class DangerEventBus;
class HitTriggerCondition;
class ITarget;

// The character's current aggressor. Offers come from the danger bus (when the conditions hold),
// from being thrown out of a car and from missions; the team priorities decide whether an offer
// replaces the one remembered. The aggressor is held by a spawned handle, so it stops counting once
// that character is gone or handed out again by its pool, and by IsActive once it is dead or
// despawned.
class DangerMemory : public engine::Behaviour, public IInitializable {
public:
    struct TeamPriority {
        game::Team Team = game::Team::None;
        int Priority = 1;
    };

    struct Settings {
        DangerEventBus* eventBus = nullptr;
        std::vector<const HitTriggerCondition*> conditions;
        std::vector<TeamPriority> priorities;
    };

    explicit DangerMemory(Settings settings);

    // The memory of the character above context, for the components that read its aggressor.
    static DangerMemory& RequireFor(const engine::Component* context);

    void TrySetSource(ITarget* source);
    // The remembered source (null when none or gone); true only while it is active.
    bool TryGetLastDangerSource(ITarget*& source) const;
    // The first entry of the target's team; false and 0 without a target or an entry.
    bool TryGetPriority(const ITarget* target, int& priority) const;

    void Initialize() override;

protected:
    // The bus subscriptions last from creation to destruction; a disabled memory ignores offers.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDanger(const DangerArgs& args, const ITarget* hittable);

    Settings _settings;
    spawning::SpawnedHandle<ITarget> _lastDangerSource;
    bool _remembers = false;
    Character* _character = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::SubscriptionId _targetedSubscription;
    engine::SubscriptionId _dangerSubscription;
    engine::SubscriptionId _ejectedSubscription;
};

}  // namespace game
