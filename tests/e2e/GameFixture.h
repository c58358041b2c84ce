#pragma once

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/UiSystem.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

// The game scene on the default seed as the game runs it, driven frame by frame through the input
// layer as a player's keys and mouse would drive it.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameFixture() {
        engine::World::SetRethrowExceptions(true);
        runtime.RegisterGameScene();
        runtime.SelectMode("creative");
        runtime.LoadSceneNow(game::GameRuntime::kGameScene);
        scene = runtime.Game();
        start = PlayerPosition();
        forward = scene.player->GetTransform().Forward();
        right = scene.player->GetTransform().Right();
    }
    ~GameFixture() override {
        engine::World::SetRethrowExceptions(false);
        engine::Physics::ResetLayers();
    }

    void Push(engine::InputEventType type, int code, glm::vec2 at = {640.0f, 360.0f}) {
        input.GetInput().Push(engine::InputEvent{.type = type, .code = code, .position = at});
    }
    void Touch(engine::InputEventType type, int finger, glm::vec2 at) {
        input.GetInput().Push(engine::InputEvent{.type = type, .pointerId = finger, .position = at});
    }
    void KeyDown(engine::KeyCode key) { Push(engine::InputEventType::KeyDown, static_cast<int>(key)); }
    void KeyUp(engine::KeyCode key) { Push(engine::InputEventType::KeyUp, static_cast<int>(key)); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
    }
    void HoldKey(engine::KeyCode key, int frames) {
        KeyDown(key);
        Frames(frames);
        KeyUp(key);
        Frames(1);
    }
    void Click() {
        Push(engine::InputEventType::MouseDown, static_cast<int>(engine::MouseButton::Left));
        Frames(1);
        Push(engine::InputEventType::MouseUp, static_cast<int>(engine::MouseButton::Left));
        Frames(1);
    }
    // Drags the mouse sideways with the right button held: 480 pixels turn the camera 90 degrees.
    void TurnCamera(float pixels) {
        const glm::vec2 from{640.0f - pixels * 0.5f, 360.0f};
        const glm::vec2 to{640.0f + pixels * 0.5f, 360.0f};
        Push(engine::InputEventType::MouseDown, static_cast<int>(engine::MouseButton::Right), from);
        Frames(1);
        Push(engine::InputEventType::MouseMove, 0, to);
        Frames(1);
        Push(engine::InputEventType::MouseUp, static_cast<int>(engine::MouseButton::Right), to);
        Frames(1);
    }

    // A sedan at the player's right, facing the same way, its driver's door towards the player.
    game::Car& ParkSedanBesidePlayer() {
        const game::CarSettings sedan = game::LoadCarSettings(content.contentDir / "vehicles" / "sedan.json");
        game::CarTemplate::Register(world, sedan, content.bus, content.destroyedBus);
        engine::GameObject& object = world.Instantiate(sedan.name);
        object.GetTransform().SetPositionAndRotation(start + right * 2.2f + glm::vec3(0, 0.1f, 0),
                                                     scene.player->GetTransform().Rotation());
        Frames(30);
        return *object.GetComponent<game::Car>();
    }
    // A block of a building where a test needs a wall, turned as the player stands at the start, so
    // sizes read across, up and along his view.
    engine::GameObject& AddBuilding(glm::vec3 centre, glm::vec3 size) {
        engine::GameObject& wall = world.CreateGameObject("Test Building");
        wall.SetLayer(game::LayerIndex(game::GameLayer::Building));
        wall.GetTransform().SetPositionAndRotation(centre, engine::LookRotation(forward));
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
        return wall;
    }
    game::CharacterInVehicle& PlayerPassenger() const {
        const engine::Transform* detector =
            scene.player->GetTransform().Find(game::CarUserKit::kDetectorName);
        return *detector->GetGameObject().GetComponent<game::CharacterInVehicle>();
    }

    glm::vec3 PlayerPosition() const { return scene.player->GetTransform().Position(); }
    int Equipped() const { return scene.arsenal->EquippedWeaponIndex(); }

    // Aiming by hand unless a test switches the aid on; the machine's settings play no part.
    game::GameRuntime runtime{{.headless = true, .seed = 0, .contentDir = MM_CONTENT_DIR, .autoAim = false}};
    engine::World& world = runtime.World();
    engine::InputSystem& input = runtime.Input();
    engine::UiSystem& ui = runtime.Ui();
    game::GameContent& content = runtime.LoadContent();
    game::GameScene scene;
    glm::vec3 start{0.0f};
    glm::vec3 forward{0.0f};
    glm::vec3 right{0.0f};
};
