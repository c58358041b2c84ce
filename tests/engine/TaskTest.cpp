/*
 * Checks how coroutine tasks are scheduled by a World: a task runs up to its first wait inside
 * StartTask, and later steps run as frames advance. Small coroutines write to counters or a log
 * owned by the test, and the counts show in which frame each step ran. A task can also end early,
 * by being stopped, by losing its owner or by throwing.
 */
#include "Recorder.h"

#include "Engine/Core/HeadlessDriver.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using enginetest::ErrorLog;
using enginetest::RethrowScope;
using testing::ElementsAre;

namespace {

constexpr float kFrame = 0.1f;

// Logs the frame number at each step. Both arguments are references that the coroutine uses after
// each wait, so they must outlive the task.
engine::Task Steps(std::vector<std::string>& log, engine::World& world) {
    log.push_back("begin " + std::to_string(world.GetTime().FrameCount()));
    co_await engine::NextFrame{};
    log.push_back("next " + std::to_string(world.GetTime().FrameCount()));
    co_await engine::WaitFrames(3);
    log.push_back("three " + std::to_string(world.GetTime().FrameCount()));
}

TEST(Tasks, FirstStepRunsInsideStartThenOneWaitPerFrame) {
    std::vector<std::string> log;
    engine::World world;
    const engine::TaskId id = world.StartTask(Steps(log, world));
    EXPECT_THAT(log, ElementsAre("begin 0"));
    EXPECT_TRUE(world.Tasks().IsRunning(id));
    engine::HeadlessDriver(world, kFrame).RunFrames(5);
    // Started in frame 0, the task resumes in frame 1, and three frames after that is frame 4. The
    // fifth frame shows that nothing more follows.
    EXPECT_THAT(log, ElementsAre("begin 0", "next 1", "three 4"));
    EXPECT_FALSE(world.Tasks().IsRunning(id));
}

engine::Task Timed(int& done, float seconds, bool unscaled) {
    co_await engine::WaitSeconds(seconds, unscaled);
    ++done;
}

TEST(Tasks, ScaledWaitsStopWithTimeScaleUnscaledOnesGoOn) {
    engine::World world;
    engine::HeadlessDriver driver(world, kFrame);
    int scaled = 0;
    int unscaled = 0;
    world.StartTask(Timed(scaled, 0.25f, false));
    world.StartTask(Timed(unscaled, 0.25f, true));
    world.GetTime().SetTimeScale(0);
    // At 0.1 s per frame the unscaled wait of 0.25 s is over in the third frame, while game time
    // stands still.
    driver.RunFrames(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    world.GetTime().SetTimeScale(1);
    driver.RunFrames(2);
    EXPECT_EQ(scaled, 0);  // 0.2 s of game time so far
    driver.RunFrames(1);
    EXPECT_EQ(scaled, 1);
}

TEST(Tasks, ZeroWaitStillWaitsForTheNextFrame) {
    engine::World world;
    int done = 0;
    world.StartTask(Timed(done, 0, false));
    EXPECT_EQ(done, 0);
    world.RunFrame(kFrame);
    EXPECT_EQ(done, 1);
}

TEST(Tasks, WaitUntilChecksOncePerFrame) {
    engine::World world;
    bool open = false;
    int checks = 0;
    bool passed = false;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // variable; a temporary one would be gone by the first resume.
    auto task = [&]() -> engine::Task {
        co_await engine::WaitUntil([&] {
            ++checks;
            return open;
        });
        passed = true;
    };
    world.StartTask(task());
    engine::HeadlessDriver driver(world, kFrame);
    driver.RunFrames(3);
    EXPECT_FALSE(passed);
    open = true;
    driver.RunFrames(1);
    EXPECT_TRUE(passed);
    // Three frames closed and one open. A check at the start of the task would have made it five.
    EXPECT_EQ(checks, 4);
}

// Ticks once inside StartTask and once per frame after that, so the count is the frames it ran
// plus one.
engine::Task Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

TEST(Tasks, OwnedTaskStopsWhenOwnerIsDeactivatedOrDestroyed) {
    engine::World world;
    engine::HeadlessDriver driver(world, kFrame);
    struct Owner : engine::Behaviour {};
    auto& first = world.CreateGameObject("First");
    auto& second = world.CreateGameObject("Second");
    int firstTicks = 0;
    int secondTicks = 0;
    world.StartTask(Forever(firstTicks), &first.AddComponent<Owner>());
    world.StartTask(Forever(secondTicks), &second.AddComponent<Owner>());
    driver.RunFrames(2);
    first.SetActive(false);
    world.Destroy(second);
    driver.RunFrames(2);
    first.SetActive(true);
    driver.RunFrames(2);
    // One tick at the start and two frames make 3. Becoming active again does not bring the task
    // back.
    EXPECT_EQ(firstTicks, 3);
    EXPECT_EQ(secondTicks, 4);  // still ran in the frame it was destroyed
    EXPECT_EQ(world.Tasks().RunningCount(), 0u);
}

TEST(Tasks, ThrowingTaskIsLoggedWithItsOwnerAndEnds) {
    RethrowScope rethrow(false);
    ErrorLog errors;
    engine::World world;
    struct Owner : engine::Behaviour {};
    auto& owner = world.CreateGameObject("Loader").AddComponent<Owner>();
    auto task = []() -> engine::Task {
        co_await engine::NextFrame{};
        throw std::runtime_error("load failed");
    };
    const auto id = world.StartTask(task(), &owner);
    world.RunFrame(kFrame);
    // A second frame after the throw: the single line expected below shows that the task is not
    // resumed and logged again.
    world.RunFrame(kFrame);
    EXPECT_FALSE(world.Tasks().IsRunning(id));
    EXPECT_THAT(errors.lines, ElementsAre("Loader: load failed"));
}

TEST(Tasks, StopEndsATaskAndATaskMayStartAnother) {
    engine::World world;
    int ticks = 0;
    int innerTicks = 0;
    auto outer = [&]() -> engine::Task {
        co_await engine::NextFrame{};
        world.StartTask(Forever(innerTicks));
    };
    world.StartTask(outer());
    const auto id = world.StartTask(Forever(ticks));
    world.RunFrame(kFrame);
    world.StopTask(id);
    world.RunFrame(kFrame);
    // One tick at the start and one in the first frame; the stop comes before the second.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(innerTicks, 2);  // first step inside the start, then the next frame
}

}  // namespace
