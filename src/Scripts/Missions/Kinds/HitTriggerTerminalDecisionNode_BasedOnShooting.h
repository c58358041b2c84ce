#pragma once

#include "Plugins/App/AI/DecisionTree/HitTriggerDecisionNodes.h"

namespace game {

class ShootingToggle;

// A leaf of the hit-reaction tree for mission people: an armed one answers with one trigger (fire
// back), one whose guns were taken with the other (run, or use his fists).
class HitTriggerTerminalDecisionNode_BasedOnShooting final : public HitTriggerDecisionNode {
public:
    HitTriggerTerminalDecisionNode_BasedOnShooting(EasyTriggerRef shooting, EasyTriggerRef notShooting)
        : _shooting(shooting), _notShooting(notShooting) {}

    // Always decides.
    bool Decide(const ITarget* hittable, const DangerArgs& args, EasyTriggerRef& trigger) override;

protected:
    // Needs the shooting toggle under its character.
    void Awake() override;

private:
    EasyTriggerRef _shooting;
    EasyTriggerRef _notShooting;
    ShootingToggle* _shootingToggle = nullptr;
};

}  // namespace game
