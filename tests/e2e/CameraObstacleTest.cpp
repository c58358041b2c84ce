#include "GameFixture.h"

#include "Plugins/App/Controls/HideBodyNearCamera.h"
#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Shared/GameLayers.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"

#include <array>
#include <cmath>
#include <ostream>
#include <string>

namespace {

using engine::InputEventType;
using engine::KeyCode;

// The near plane's corners lie about this far from the eye (0.1 m at 60 degrees, 16:9).
constexpr float kNearPlaneReach = 0.15f;

// The real city, with blocks of buildings put where the tests need walls.
class CameraObstacleFixture : public GameFixture {
protected:
    CameraObstacleFixture() { node = &world.FindObjectOfType<game::InputHandler>()->CameraNode(); }

    glm::vec3 Eye() const { return engine::Camera::Main()->GetTransform().Position(); }

    // Nothing solid but the player's own body around the eye, nothing of the static world between
    // the eye and what it looks at, and the street below it.
    void ExpectEyeClear(const std::string& when) {
        const glm::vec3 eye = Eye();
        std::array<engine::Collider*, 16> around{};
        const int count =
            runtime.Physics().OverlapSphere(eye, kNearPlaneReach, around, engine::Physics::kAllLayers, false);
        for (int i = 0; i < count; ++i) {
            const engine::Transform& owner = around[static_cast<std::size_t>(i)]->GetTransform();
            if (owner.IsChildOf(scene.player->GetTransform()) || &owner == &scene.player->GetTransform())
                continue;
            ADD_FAILURE() << when << ": the eye at " << eye.x << " " << eye.y << " " << eye.z << " is inside "
                          << owner.GetGameObject().Name();
        }
        const glm::vec3 target = node->Position();
        const std::uint32_t statics = game::LayerBit(game::GameLayer::Ground) |
                                      game::LayerBit(game::GameLayer::Building) |
                                      game::LayerBit(game::GameLayer::Default);
        engine::RaycastHit hit;
        const glm::vec3 toEye = eye - target;
        EXPECT_FALSE(
            runtime.Physics().Raycast(target, glm::normalize(toEye), hit, glm::length(toEye), statics, false))
            << when << ": a wall stands between the eye and the player";
        EXPECT_TRUE(runtime.Physics().Raycast(eye, -engine::kUp, hit, 100.0f, statics, false))
            << when << ": no street under the eye at height " << eye.y;
    }

    bool BodyHidden() const {
        return node->GetGameObject().GetComponent<game::HideBodyNearCamera>()->IsHiding();
    }

    engine::Transform* node = nullptr;
};

TEST_F(CameraObstacleFixture, APlayerBackedAgainstAWallKeepsTheEyeOnHisSideOfIt) {
    // A deep building 1.5 m behind him: the 5 m eye would sit inside it.
    engine::GameObject& wall = AddBuilding(start - forward * 6.5f + glm::vec3(0, 5, 0), {20, 10, 10});
    Frames(10);
    ExpectEyeClear("1.5 m from the wall");
    EXPECT_LT(glm::distance(Eye(), node->Position()), 1.5f);

    KeyDown(KeyCode::S);
    Frames(120);
    KeyUp(KeyCode::S);
    Frames(10);
    ASSERT_LT(glm::dot(PlayerPosition() - start, -forward), 1.5f) << "walked through the wall";
    ExpectEyeClear("backed against the wall");
    EXPECT_TRUE(BodyHidden()) << "the eye is in his head and the body still drawn";

    // With the wall gone the eye eases back out to its distance and the body shows again.
    wall.SetActive(false);
    Frames(1);
    EXPECT_LT(glm::distance(Eye(), node->Position()), 1.5f) << "jumped back out instead of easing";
    Frames(60);
    ExpectEyeClear("the wall gone");
    EXPECT_GT(glm::distance(Eye(), node->Position()), 4.5f);
    EXPECT_FALSE(BodyHidden());
}

TEST_F(CameraObstacleFixture, ACarReversedAgainstAWallKeepsTheEyeOutOfTheWallAndTheCar) {
    game::Car& car = ParkSedanBesidePlayer();
    const glm::vec3 carForward = car.GetTransform().Forward();
    AddBuilding(car.GetTransform().Position() - carForward * 9.0f + glm::vec3(0, 5, 0),
                glm::vec3(30, 10, 10));
    HoldKey(KeyCode::E, 1);
    Frames(150);
    ASSERT_EQ(PlayerPassenger().State(), game::PassengerState::Inside);
    KeyDown(KeyCode::S);
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        if (i % 20 == 0) ExpectEyeClear("reversing, frame " + std::to_string(i));
    }
    KeyUp(KeyCode::S);
    Frames(30);
    ASSERT_LT(glm::distance(car.GetTransform().Position(), start), 8.0f)
        << "the car did not stop at the wall";
    ExpectEyeClear("against the wall");
}

TEST_F(CameraObstacleFixture, ALongUpwardDragStopsWithTheEyeAboveTheStreet) {
    const auto drag = [this](float toY) {
        Push(InputEventType::MouseDown, static_cast<int>(engine::MouseButton::Right), {640, 360});
        Frames(1);
        Push(InputEventType::MouseMove, 0, {640, toY});
        Frames(1);
        Push(InputEventType::MouseUp, static_cast<int>(engine::MouseButton::Right), {640, toY});
        Frames(30);
    };
    // Mouse up looks up, which lowers the eye behind the player.
    for (const float toY : {700.0f, 2000.0f, 1e6f, 1e13f}) {
        drag(toY);
        ExpectEyeClear("dragged up to " + std::to_string(toY));
        EXPECT_NEAR(std::remainder(engine::EulerAngles(node->Rotation()).x, 360.0f), -10.0f, 0.01f);
    }
    // And down, past straight down: the view stops short of it.
    drag(-1e13f);
    ExpectEyeClear("dragged down");
    EXPECT_NEAR(engine::EulerAngles(node->Rotation()).x, 75.0f, 0.01f);
}

// The scripted runs against the city's own walls, from the start of the scene: backed against a
// building, a car reversed into one, a long drag upwards. Checked along the way, not only at the end.
struct ScriptedRun {
    const char* script;
    int frames;
};

void PrintTo(const ScriptedRun& run, std::ostream* os) {
    *os << run.script;
}

class CameraScriptedRun : public CameraObstacleFixture, public testing::WithParamInterface<ScriptedRun> {};

TEST_P(CameraScriptedRun, KeepsTheEyeClearAllTheWay) {
    const ScriptedRun& run = GetParam();
    input.Replay(engine::LoadInputScript(std::string(MM_E2E_DIR "/") + run.script));
    for (int frame = 0; frame < run.frames; ++frame) {
        runtime.RunFrame(kFrame);
        if (frame % 10 == 0) ExpectEyeClear(std::string(run.script) + " frame " + std::to_string(frame));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, CameraScriptedRun,
                         testing::Values(ScriptedRun{"backed-against-wall.txt", 280},
                                         ScriptedRun{"reverse-into-wall.txt", 640},
                                         ScriptedRun{"long-upward-drag.txt", 60}),
                         [](const testing::TestParamInfo<ScriptedRun>& info) {
                             std::string name = info.param.script;
                             name.erase(name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
