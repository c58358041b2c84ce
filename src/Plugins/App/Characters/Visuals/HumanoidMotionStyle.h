#pragma once

namespace game {

// How a kind of person moves: the same clips, tuned. Degrees and metres.
struct HumanoidMotionStyle {
    float armSwing = 28.0f;  // upper arm swing at a walk
    float stride = 26.0f;    // upper leg swing at a walk
    float bounce = 0.03f;    // hips rise per step
    float sway = 4.0f;       // chest turn with the steps
    float lean = 4.0f;       // forward lean at a walk, more when running
    float armsOut = 6.0f;    // arms held away from the body
    float headNod = 3.0f;
};

// Player: athletic; pedestrian: relaxed; gangster: swaggering, arms wide; police: upright.
HumanoidMotionStyle PlayerMotion();
HumanoidMotionStyle PedestrianMotion();
HumanoidMotionStyle GangsterMotion();
HumanoidMotionStyle PoliceMotion();

}  // namespace game
