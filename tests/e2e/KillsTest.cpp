/*
 * Destroys two citizens, a policeman and a car with single hits and follows two results: what the
 * destroyed bus announces, and how far the kill counter rises. The source given with each hit is
 * what varies: the officer, nobody or the player.
 */
#include "GameFixture.h"

#include "Plugins/App/Characters/Target.h"
#include "Plugins/App/Loader/KillCounter.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"

#include <utility>
#include <vector>

using game::TargetType;

namespace {

// A million points of damage, so that one hit is enough; source is the one the death is credited
// to, null for no one.
game::DangerArgs Lethal(game::ITarget* source) {
    return game::DangerArgs(1.0e6f, game::DamageType::Gun, {0, 0, 1}, source);
}

// Everyone in the scene who can be destroyed announces it with his kind; the summary's kills are
// the player's alone.
TEST_F(GameFixture, DestructionsAreAnnouncedByKindAndOnlyThePlayersCountAsKills) {
    std::vector<std::pair<game::IHittable*, TargetType>> heard;
    content.destroyedBus.HittableDestroyed().Subscribe([&](const game::HittableDestroyEventArgs& args) {
        heard.emplace_back(args.Hittable, args.TargetType);
    });
    game::Character& officer = *scene.seatedDriver;
    game::Character& bystander = *scene.targets[0];
    game::Character& tourist = *scene.targets[1];
    game::Target& car = *scene.parkedCars[0]->GetComponent<game::Target>();
    Frames(2);

    bystander.Hit(Lethal(&officer));
    EXPECT_EQ(scene.kills->Kills(), 0) << "the officer's kill";
    tourist.Hit(Lethal(nullptr));
    EXPECT_EQ(scene.kills->Kills(), 0) << "a death by no one's hand";
    officer.Hit(Lethal(scene.player));
    EXPECT_EQ(scene.kills->Kills(), 1);
    car.Hit(Lethal(scene.player));
    EXPECT_EQ(scene.kills->Kills(), 2);
    scene.player->Hit(Lethal(&officer));  // the player's own death is nobody's score

    // Order matters as well as content. The player was hit last and is missing here, so equality
    // also shows that his death is not announced on this bus.
    const std::vector<std::pair<game::IHittable*, TargetType>> expected{
        {&bystander, TargetType::Citizen},
        {&tourist, TargetType::Citizen},
        {&officer, TargetType::Policeman},
        {&car, TargetType::Vehicle},
    };
    EXPECT_EQ(heard, expected);
}

}  // namespace
