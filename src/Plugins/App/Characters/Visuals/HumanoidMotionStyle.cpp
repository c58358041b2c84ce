/*
 * Each function starts from the struct's defaults and overrides only the fields where that kind of
 * person differs.
 */
#include "Plugins/App/Characters/Visuals/HumanoidMotionStyle.h"

namespace game {

HumanoidMotionStyle PlayerMotion() {
    HumanoidMotionStyle style;
    style.armSwing = 32.0f;
    style.stride = 30.0f;
    style.lean = 6.0f;
    return style;
}

HumanoidMotionStyle PedestrianMotion() {
    // Pedestrians are the defaults themselves, so editing those also shifts every field the other
    // styles leave alone, such as headNod.
    return {};
}

HumanoidMotionStyle GangsterMotion() {
    HumanoidMotionStyle style;
    style.armSwing = 22.0f;
    style.sway = 10.0f;
    style.armsOut = 14.0f;
    style.bounce = 0.045f;
    style.lean = 1.0f;
    return style;
}

HumanoidMotionStyle PoliceMotion() {
    HumanoidMotionStyle style;
    style.armSwing = 24.0f;
    style.sway = 2.5f;
    style.lean = 2.0f;
    style.armsOut = 9.0f;
    return style;
}

}  // namespace game
