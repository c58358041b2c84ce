/*
 * Records the visibility notices that mesh renderers cause and checks when they come, how often
 * and to whom. World::RunFrame draws through the RenderSubsystem, a change in what the camera sees
 * becomes a '+' or '-' in the log beside the renderer, and the tests compare the whole string so
 * far. Since the string is never cleared, a repeated or extra notice shows up in all later
 * comparisons. The last test runs a headless world, where the log has to stay empty.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/IVisibilityListener.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderSubsystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Plugins/App/Characters/Visuals/FlyRotation.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
namespace {

// Writes "+" for each became-visible and "-" for each became-invisible it hears, and passes each
// on to `onNotice`, which can outlive it.
class NoticeLog : public Behaviour, public IVisibilityListener {
public:
    void OnBecameVisible() override { Note('+'); }
    void OnBecameInvisible() override { Note('-'); }

    std::string notices;
    std::function<void(char)> onNotice;

private:
    // The notice is stored before the callback runs, so a callback sees it in the log. Calling an
    // empty std::function would throw, hence the check.
    void Note(char notice) {
        notices += notice;
        if (onNotice) onNotice(notice);
    }
};

// A real windowed frame loop: a camera at the origin looking along +Z and the world's renderer.
class VisibilityNotices : public ::testing::Test {
protected:
    void SetUp() override {
        const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
        if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();
        _window = std::make_unique<Window>(WindowOptions{"visibility", 320, 180});
        _renderer = std::make_unique<Renderer>(*_window);
        WorldOptions options;
        options.headless = false;
        _world = std::make_unique<World>(options);
        // Connects the world to the renderer, so that RunFrame also draws.
        _rendering = std::make_unique<RenderSubsystem>(*_world, *_renderer);
    }

    // Keeps the default transform, which puts it at the origin facing +Z. The world owns the
    // object; the reference lasts as long as the camera does.
    Camera& AddCamera() { return _world->CreateGameObject("Eye").AddComponent<Camera>(); }

    // A sphere with a notice log beside its renderer.
    MeshRenderer& AddMarker(const char* name, glm::vec3 position) {
        GameObject& marker = _world->CreateGameObject(name);
        marker.GetTransform().SetPosition(position);
        auto& renderer = marker.AddComponent<MeshRenderer>(MeshKind::Sphere, Color{1, 1, 0, 1});
        marker.AddComponent<NoticeLog>();
        return renderer;
    }

    // Dereferences without a check, so the renderer's object must have a NoticeLog, as those from
    // AddMarker do.
    static NoticeLog& LogOf(const MeshRenderer& renderer) {
        return *renderer.GetGameObject().GetComponent<NoticeLog>();
    }

    // Several frames by default, so a notice sent again on each frame would show up as extra
    // characters.
    void RunFrames(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            _window->PumpEvents();
            _world->RunFrame(0.02f);
        }
    }

    // Destroyed from the bottom up: the subsystem goes before the world and renderer it refers to,
    // and the renderer before its window.
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<World> _world;
    std::unique_ptr<RenderSubsystem> _rendering;
};

TEST_F(VisibilityNotices, OneNoticePerChangeAsTheMarkerLeavesAndReentersTheView) {
    Camera& camera = AddCamera();
    std::array<float, kLayerCount> distances{};
    // Layer 5 is cut off at 30 m: the marker is seen at z = 20 and 25 but not at 50, although that
    // is straight ahead.
    distances[5] = 30.0f;
    camera.SetLayerCullDistances(distances);
    MeshRenderer& marker = AddMarker("Marker", {0, 0, 10});
    marker.GetGameObject().SetLayer(5);
    NoticeLog& log = LogOf(marker);
    // A child with its own listener and a bystander elsewhere hear nothing of the marker.
    GameObject& child = _world->CreateGameObject("Child", &marker.GetTransform());
    NoticeLog& childLog = child.AddComponent<NoticeLog>();
    NoticeLog& bystander = _world->CreateGameObject("Bystander").AddComponent<NoticeLog>();
    // A switched-off listener is still told, so it knows where it stands when switched back on.
    GameObject& other = _world->CreateGameObject("Other");
    other.GetTransform().SetPosition({2, 0, 10});
    other.AddComponent<MeshRenderer>(MeshKind::Box, Color{});
    NoticeLog& disabledLog = other.AddComponent<NoticeLog>();
    disabledLog.SetEnabled(false);

    EXPECT_FALSE(marker.IsVisible()) << "nothing is seen before a frame is drawn";
    struct Step {
        const char* what;
        glm::vec3 position;
        bool visible;
        const char* notices;
    };
    // Each string is the full log up to that step. Moving from beyond the cull distance to the far
    // side adds nothing, because the marker was already out of view.
    const Step steps[] = {
        {"ahead of the camera", {0, 0, 10}, true, "+"},
        {"behind the camera", {0, 0, -10}, false, "+-"},
        {"back in view", {1, 0, 20}, true, "+-+"},
        {"ahead but beyond its layer's cull distance", {0, 0, 50}, false, "+-+-"},
        {"far to the side", {80, 0, 10}, false, "+-+-"},
        {"in view once more", {0, 0, 25}, true, "+-+-+"},
    };
    for (const Step& step : steps) {
        marker.GetTransform().SetPosition(step.position);
        RunFrames();
        EXPECT_EQ(marker.IsVisible(), step.visible) << step.what;
        EXPECT_EQ(log.notices, step.notices) << step.what;
    }
    EXPECT_EQ(childLog.notices, "");
    EXPECT_EQ(bystander.notices, "");
    // This object stays in view throughout, so its log has a single '+' after all 18 frames.
    EXPECT_EQ(disabledLog.notices, "+");
}

TEST_F(VisibilityNotices, SwitchingARendererOffWhileSeenCountsAsLeavingTheView) {
    AddCamera();
    MeshRenderer& marker = AddMarker("Marker", {0, 0, 10});
    MeshRenderer& behind = AddMarker("Behind", {0, 0, -10});
    NoticeLog& log = LogOf(marker);
    RunFrames();
    ASSERT_EQ(log.notices, "+");

    marker.SetEnabled(false);
    // No frame has run since SetEnabled, so the notice came from within that call.
    EXPECT_EQ(log.notices, "+-") << "told at once, not on the next frame";
    EXPECT_FALSE(marker.IsVisible());
    RunFrames();
    EXPECT_EQ(log.notices, "+-") << "a switched-off renderer is not culled, so nothing more";

    marker.SetEnabled(true);
    EXPECT_EQ(log.notices, "+-") << "back on: not seen until a frame shows it";
    RunFrames();
    EXPECT_EQ(log.notices, "+-+");

    marker.GetGameObject().SetActive(false);
    EXPECT_EQ(log.notices, "+-+-") << "deactivating the object switches its renderer off";
    marker.GetGameObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(log.notices, "+-+-+");

    behind.SetEnabled(false);
    // It lies behind the camera and never had a '+', so switching it off sends no '-'.
    EXPECT_EQ(LogOf(behind).notices, "") << "never seen, so nothing to take back";

    // Kept outside the log because the log is destroyed along with its object and must not be read
    // after that.
    std::string heardWhileDying;
    log.onNotice = [&heardWhileDying](char notice) { heardWhileDying += notice; };
    _world->Destroy(marker.GetGameObject());
    // The frame lets the destruction run its course while the callback is still attached; the
    // marker was in view, so a '-' could have been sent.
    RunFrames(1);
    EXPECT_EQ(heardWhileDying, "") << "a destroyed object's listeners are not told";
}

// The first marker's callback runs while notices are being given out, so the state of a renderer
// can change before its own turn comes. The second must then get neither '+' nor '-'.
TEST_F(VisibilityNotices, ARendererSwitchedOffByAnotherListenerIsNotToldItWasSeen) {
    AddCamera();
    MeshRenderer& first = AddMarker("First", {-1, 0, 10});
    MeshRenderer& second = AddMarker("Second", {1, 0, 10});
    // Both come into view in the same frame; the first, on being seen, hides the second.
    LogOf(first).onNotice = [&second](char notice) {
        if (notice == '+') second.SetEnabled(false);
    };
    RunFrames();
    EXPECT_EQ(LogOf(first).notices, "+");
    EXPECT_EQ(LogOf(second).notices, "");
    EXPECT_FALSE(second.IsVisible());
}

TEST_F(VisibilityNotices, WithoutACameraNothingIsSeen) {
    MeshRenderer& marker = AddMarker("Marker", {0, 0, 10});
    RunFrames();
    EXPECT_EQ(LogOf(marker).notices, "") << "a frame drawn without a camera shows nothing";

    Camera& camera = AddCamera();
    RunFrames();
    EXPECT_EQ(LogOf(marker).notices, "+");
    // The marker itself is untouched; losing the camera is enough to end its visibility.
    camera.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(LogOf(marker).notices, "+-") << "the camera going away hides what it saw";
}

// The floating marker that waits for these notices: it moves while the camera sees it.
TEST_F(VisibilityNotices, AFloatingMarkerMovesOnlyWhileTheCameraSeesIt) {
    Camera& camera = AddCamera();
    const glm::vec3 placed{0, 0, 10};
    MeshRenderer& marker = AddMarker("Marker", placed);
    // Added beside the NoticeLog, so the object has two components interested in the same notices.
    auto& fly = marker.GetGameObject().AddComponent<game::FlyRotation>();
    Transform& transform = fly.GetTransform();

    RunFrames();
    ASSERT_TRUE(fly.IsVisible());
    EXPECT_NE(transform.LocalPosition(), placed) << "in view, it bobs";

    camera.GetTransform().SetForward({0, 0, -1});
    // The turn of the camera takes effect with a drawn frame, so one is run before the resting
    // position is stored; the marker may still move up to then.
    RunFrames(1);
    ASSERT_FALSE(fly.IsVisible());
    const glm::vec3 frozen = transform.LocalPosition();
    const glm::quat turned = transform.LocalRotation();
    RunFrames();
    // Compared exactly: the three frames in between may not shift it at all.
    EXPECT_EQ(transform.LocalPosition(), frozen) << "behind the camera, it holds still";
    EXPECT_EQ(transform.LocalRotation(), turned);

    camera.GetTransform().SetForward({0, 0, 1});
    // Seen again after the first of these frames, the marker has the others in which to move.
    RunFrames();
    EXPECT_TRUE(fly.IsVisible());
    EXPECT_NE(transform.LocalPosition(), frozen) << "back in view, it moves again";
}

TEST(VisibilityNoticesHeadless, AHeadlessWorldNeverSendsThem) {
    World world;  // headless: no render phase, so no cull and no notices, camera or not
    world.CreateGameObject("Eye").AddComponent<Camera>();
    GameObject& marker = world.CreateGameObject("Marker");
    marker.GetTransform().SetPosition({0, 0, 10});
    auto& renderer = marker.AddComponent<MeshRenderer>(MeshKind::Sphere, Color{});
    NoticeLog& log = marker.AddComponent<NoticeLog>();
    for (int i = 0; i < 5; ++i) world.RunFrame(0.02f);
    // Switching off sends a '-' for a renderer that was seen; this one never was, so neither call
    // may add to the log.
    renderer.SetEnabled(false);
    renderer.SetEnabled(true);
    world.RunFrame(0.02f);
    EXPECT_FALSE(renderer.IsVisible());
    EXPECT_EQ(log.notices, "");
}

}  // namespace
}  // namespace engine
