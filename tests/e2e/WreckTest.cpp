#include "GameFixture.h"

#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Spawning/Police/OnDanger_SpawnPolice.h"
#include "Plugins/App/Vehicles/CarJumpAway.h"

#include "Engine/Input/InputScript.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

// A long recorded cycle of play: driving, crashing, jumping out, every weapon. It was recorded
// when the sedan wrecked under the player near frame 20890, throwing him out and knocking him down
// at once; the cars' handling has changed since, so that moment is set up directly below, and this
// run keeps checking that no jump lasts for ever and nobody stays down.
TEST_F(GameFixture, ALongRecordedRunNeverLeavesThePlayerJumpingOrDownForGood) {
    // Recorded before the police came: they would chase him down and knock him over late in the run.
    scene.police.summoner->GetGameObject().SetActive(false);
    input.Replay(engine::LoadInputScript(MM_E2E_DIR "/stuck-after-wreck.txt"));
    const auto& jump = *scene.player->GetComponentInChildren<game::CarJumpAway>();
    const auto& stun = *scene.player->GetComponent<game::Stun>();
    int longestJumpFrames = 0;
    int jumpFrames = 0;
    int stunnedUntil = 0;
    for (int frame = 0; frame < 30000; ++frame) {
        world.RunFrame(input.PrepareFrame().value_or(kFrame));
        jumpFrames = jump.IsActive() ? jumpFrames + 1 : 0;
        longestJumpFrames = std::max(longestJumpFrames, jumpFrames);
        if (stun.IsActive()) stunnedUntil = frame;
    }
    EXPECT_TRUE(PlayerPassenger().State() == game::PassengerState::Outside ||
                PlayerPassenger().State() == game::PassengerState::Inside);
    EXPECT_LT(longestJumpFrames, 180);  // a jump lasts its clip, not for ever
    EXPECT_LT(stunnedUntil, 29000);
}

// The same moment set up directly, so it does not hang on the recorded run's car handling: the
// sedan breaks under the player at speed, which throws him out, and he is knocked down in the
// same frame. He gets up, and W walks him on.
TEST_F(GameFixture, ThrownOutOfABreakingCarAtSpeedAndKnockedDownAtOnceHeGetsUpAndWalks) {
    game::Car& car = ParkSedanBesidePlayer();
    HoldKey(engine::KeyCode::E, 1);
    Frames(150);
    ASSERT_EQ(PlayerPassenger().State(), game::PassengerState::Inside);
    KeyDown(engine::KeyCode::W);
    Frames(90);
    KeyUp(engine::KeyCode::W);
    ASSERT_GT(car.Speed(), 3.0f);

    car.GetComponent<game::IHasHealth>()->SetHealth(0.0f);
    Frames(1);
    scene.player->GetComponent<game::Laying>()->LayFor(1.0f);
    ASSERT_EQ(PlayerPassenger().State(), game::PassengerState::Outside);
    const auto& jump = *scene.player->GetComponentInChildren<game::CarJumpAway>();
    const auto& stun = *scene.player->GetComponent<game::Stun>();
    int frames = 0;
    while ((jump.IsActive() || stun.IsActive()) && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 300) << "still jumping or down after " << frames << " frames";
    const glm::vec3 up = PlayerPosition();
    KeyDown(engine::KeyCode::W);
    Frames(60);
    KeyUp(engine::KeyCode::W);
    EXPECT_GT(glm::distance(PlayerPosition(), up), 1.0f);
}

}  // namespace
