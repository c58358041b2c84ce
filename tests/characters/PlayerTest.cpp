/*
 * Checks how Player finds other components: its Character on its own object, and the rest through
 * Get, which searches the children too and keeps what it found. A failed lookup has to throw with
 * an exact message.
 */
#include "CharacterFixture.h"

#include "Plugins/App/Characters/Player.h"

#include <gmock/gmock.h>

using characters_test::CharacterTest;
using game::Player;

namespace {

class Arsenal final : public engine::Behaviour {};

TEST_F(CharacterTest, PlayerFindsItsComponentsOnceAndKeepsThem) {
    game::Character& character = MakeCharacter("Player", [](engine::GameObject& object, game::Character&) {
        object.AddComponent<Player>();
        // The component sits on a child object, so Get cannot find it by looking at the player's
        // own object alone.
        object.GetWorld().CreateGameObject("Weapons", &object.GetTransform()).AddComponent<Arsenal>();
    });
    Player& player = *character.GetGameObject().GetComponent<Player>();
    EXPECT_EQ(&player.GetCharacter(), &character);

    Arsenal& arsenal = player.Get<Arsenal>();
    // A fresh search would skip the now inactive object and fail; the cache still answers.
    arsenal.GetGameObject().SetActive(false);
    EXPECT_EQ(&player.Get<Arsenal>(), &arsenal);
}

TEST_F(CharacterTest, PlayerLookupsFailWithTheValidationMessages) {
    // The camera has no Character, so adding the Player must already throw, before anyone asks for
    // a component.
    EXPECT_THAT([&] { world.CreateGameObject("Camera").AddComponent<Player>(); },
                testing::ThrowsMessage<std::exception>(
                    testing::StrEq("Component of type Character was not found in Camera.")));
    game::Character& character = MakeCharacter(
        "Hero", [](engine::GameObject& object, game::Character&) { object.AddComponent<Player>(); });
    Player& player = *character.GetGameObject().GetComponent<Player>();
    EXPECT_THAT([&] { player.Get<Arsenal>(); },
                testing::ThrowsMessage<std::exception>(
                    testing::StrEq("Component of type Arsenal was not found in Hero nor in its children.")));
}

}  // namespace
