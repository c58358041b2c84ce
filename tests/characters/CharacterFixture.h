#pragma once

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace characters_test {

class CharacterTest : public testing::Test {
protected:
    CharacterTest() { engine::World::SetRethrowExceptions(true); }

    // Built as a template copy, so settings made in configure are in place when it is created.
    game::Character& MakeCharacter(
        const std::string& name,
        const std::function<void(engine::GameObject&, game::Character&)>& configure = {}) {
        engine::GameObject& root = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& object = w.CreateGameObject(name);
            auto& character = object.AddComponent<game::Character>();
            if (configure) configure(object, character);
            return object;
        });
        return *root.GetComponent<game::Character>();
    }

    // Both outlive the world, whose end runs hooks; the bus is shared by everything in it.
    std::vector<std::string> journal;
    game::DangerEventBus bus;
    engine::World world;
};

}  // namespace characters_test
