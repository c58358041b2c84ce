#include "Plugins/App/PickUps/MedkitConfig.h"
#include "Plugins/App/PickUps/PickupCooldown.h"
#include "Plugins/App/PickUps/PickupTrigger.h"
#include "Plugins/App/PickUps/PickupableMedKit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

namespace {

// A standalone pickup is back the default 120 s after it was taken, not a frame earlier, and
// taking it again starts the wait over.
TEST(PickupCooldown, AStandalonePickupIsBackOnceItsCooldownHasPassed) {
    engine::World::SetRethrowExceptions(true);
    {
        engine::World world{engine::WorldOptions{.headless = true}};
        const game::MedkitConfig medkit(25);
        engine::GameObject& pickup = world.CreateGameObject("Medkit");
        pickup.AddComponent<game::PickupableMedKit>(&medkit);
        auto& trigger = pickup.AddComponent<game::PickupTrigger>();
        world.CreateGameObject("Respawner").AddComponent<game::PickupCooldown>(&trigger);
        constexpr float kFrame = 0.25f;
        const auto take = [&] {
            pickup.SetActive(false);  // as the trigger does when a collector walks in
            trigger.PickedUp().Raise();
        };
        take();
        for (int i = 0; i < 479; ++i) world.RunFrame(kFrame);
        EXPECT_FALSE(pickup.ActiveSelf()) << "119.75 s";
        world.RunFrame(kFrame);
        EXPECT_TRUE(pickup.ActiveSelf()) << "120 s";

        take();
        for (int i = 0; i < 240; ++i) world.RunFrame(kFrame);
        EXPECT_FALSE(pickup.ActiveSelf());
        for (int i = 0; i < 240; ++i) world.RunFrame(kFrame);
        EXPECT_TRUE(pickup.ActiveSelf());
    }
    engine::World::SetRethrowExceptions(false);
}

}  // namespace
