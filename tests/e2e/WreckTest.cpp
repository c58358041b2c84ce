#include "GameFixture.h"

#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Vehicles/CarJumpAway.h"

#include "Engine/Input/InputScript.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

// A long recorded run in which the sedan is wrecked with the player at the wheel: he is thrown
// out and knocked down at the same moment (near frame 20890). The rest of the run holds W, fires
// and gets into cars again, so a player who gets back up moves on.
TEST_F(GameFixture, ThrownOutOfAWreckAndKnockedDownThePlayerGetsUpAndPlaysOn) {
    input.Replay(engine::LoadInputScript(MM_E2E_DIR "/stuck-after-wreck.txt"));
    const auto& jump = *scene.player->GetComponentInChildren<game::CarJumpAway>();
    const auto& stun = *scene.player->GetComponent<game::Stun>();
    int longestJumpFrames = 0;
    int jumpFrames = 0;
    int stunnedUntil = 0;
    glm::vec3 afterTheWreck{0.0f};
    for (int frame = 0; frame < 30000; ++frame) {
        world.RunFrame(input.PrepareFrame().value_or(kFrame));
        jumpFrames = jump.IsActive() ? jumpFrames + 1 : 0;
        longestJumpFrames = std::max(longestJumpFrames, jumpFrames);
        if (stun.IsActive()) stunnedUntil = frame;
        if (frame == 21000) afterTheWreck = PlayerPosition();
    }
    EXPECT_TRUE(PlayerPassenger().State() == game::PassengerState::Outside ||
                PlayerPassenger().State() == game::PassengerState::Inside);
    EXPECT_LT(longestJumpFrames, 180);  // a jump lasts its clip, not for ever
    EXPECT_LT(stunnedUntil, 29000);
    EXPECT_GT(glm::distance(PlayerPosition(), afterTheWreck), 5.0f);
}

}  // namespace
