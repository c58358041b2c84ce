#include "GameFixture.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using engine::KeyCode;

engine::Animator& AnimatorOf(const game::Character& person) {
    return *person.GetGameObject().GetComponentInChildren<engine::Animator>();
}

std::string BaseState(const game::Character& person) {
    return std::string(AnimatorOf(person).CurrentStateName(0));
}

// Horizontal angle between where the chest faces and where the person's look-at point is.
float ChestAimError(const game::Character& person) {
    const engine::Transform& chest = *AnimatorOf(person).GetBoneTransform(engine::HumanBone::Chest);
    const glm::vec3 lookAt = person.GetTransform().Find(game::PersonTemplate::kLookAtName)->Position();
    glm::vec3 facing = chest.Forward();
    glm::vec3 toPoint = lookAt - chest.Position();
    facing.y = toPoint.y = 0.0f;
    return glm::degrees(
        std::acos(std::clamp(glm::dot(glm::normalize(facing), glm::normalize(toPoint)), -1.0f, 1.0f)));
}

// What the keys make the player do, its body plays; the people on the pavement stand animated
// and fall and lie down when it happens to them.
TEST_F(GameFixture, BodiesPlayWhatThePeopleDo) {
    game::Character& player = *scene.player;
    Frames(5);
    EXPECT_EQ(BaseState(player), "Idle");
    for (const game::Character* person : scene.targets) EXPECT_EQ(BaseState(*person), "Idle");

    KeyDown(KeyCode::W);
    Frames(60);
    EXPECT_EQ(BaseState(player), "Run");  // 3.5 m/s
    KeyUp(KeyCode::W);
    Frames(60);
    EXPECT_EQ(BaseState(player), "Idle");

    // Stopping from a sprint: the legs stop with the body, not a second later.
    KeyDown(KeyCode::LeftShift);
    HoldKey(KeyCode::W, 90);
    KeyUp(KeyCode::LeftShift);
    ASSERT_EQ(BaseState(player), "Sprint");  // 5.25 m/s
    Frames(30);
    EXPECT_EQ(BaseState(player), "Idle");

    HoldKey(KeyCode::Space, 1);
    Frames(2);
    EXPECT_EQ(BaseState(player), "Jump");
    Frames(90);

    Click();  // fists
    Frames(2);
    EXPECT_EQ(BaseState(player), "Punch");
    Frames(90);

    // The pistol: the arm comes up to its grip and the chest aims at the look-at point, also
    // after a half turn of the camera.
    HoldKey(KeyCode::Tab, 1);
    TurnCamera(960.0f);
    Frames(90);
    EXPECT_LT(ChestAimError(player), 3.0f);
    Click();
    Frames(20);
    HoldKey(KeyCode::R, 1);
    Frames(10);
    engine::Animator& animator = AnimatorOf(player);
    const int arms = animator.GetLayerIndex("Arms");
    EXPECT_EQ(animator.CurrentStateName(arms), "Reload");
    EXPECT_GT(animator.GetLayerWeight(arms), 0.0f);

    game::Character& lying = *scene.targets[2];
    lying.GetGameObject().GetComponent<game::Laying>()->LayFor(2.0f);
    Frames(30);
    EXPECT_EQ(BaseState(lying), "Lying");

    game::Character& dying = *scene.targets[3];
    dying.Hit(game::DangerArgs(500.0f, game::DamageType::Gun, dying.GetTransform().Forward()));
    Frames(30);
    EXPECT_TRUE(AnimatorOf(dying).GetBool("Dead"));
    EXPECT_EQ(BaseState(dying).rfind("Death", 0), 0u) << BaseState(dying);
}

// In the air the legs stay drawn up until the player is nearly down: no standing pose half a
// metre above the pavement on the way down.
TEST_F(GameFixture, AJumpKeepsTheLegsDrawnUpUntilTheLanding) {
    const engine::Animator& body = AnimatorOf(*scene.player);
    const auto hipsOverFoot = [&body] {
        return body.GetBoneTransform(engine::HumanBone::Hips)->Position().y -
               body.GetBoneTransform(engine::HumanBone::LeftFoot)->Position().y;
    };
    Frames(5);
    const float standing = hipsOverFoot();
    HoldKey(KeyCode::Space, 1);
    float highest = 0.0f;
    int checked = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        const float height = PlayerPosition().y - start.y;
        highest = std::max(highest, height);
        if (height >= highest || height < 0.3f) continue;  // going up, or all but down
        ++checked;
        EXPECT_LT(hipsOverFoot(), 0.8f * standing) << "at " << height << " m on the way down";
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
