/*
 * Runs whole frames of a World and checks the order of phases, the number of physics steps, the
 * clocks, reproducibility and the ban on nested frames. Components and a subsystem record what the
 * world calls, and the tests compare those records. The expected counts rest on a physics step of
 * 0.02 s.
 */
#include "Recorder.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/HeadlessDriver.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/World.h"
#include "Engine/Util/RandomGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using enginetest::Recorder;
using enginetest::RethrowScope;
using testing::ElementsAre;

namespace {

struct StepCounter : engine::Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// Writes to the same journal as the Recorder component, so one list shows how subsystem and
// component calls interleave. The journal is held by reference and has to outlive this object.
struct PhaseSubsystem : engine::ISubsystem {
    explicit PhaseSubsystem(std::vector<std::string>& journal) : journal(journal) {}
    std::vector<std::string>& journal;
    void OnBeginFrame() override { journal.push_back("begin"); }
    // std::to_string gives "0.020000"; the first four characters leave "0.02".
    void OnFixedStep(float dt) override { journal.push_back("step " + std::to_string(dt).substr(0, 4)); }
    void OnUpdate(float) override { journal.push_back("subsystem update"); }
    void OnAnimate(float) override { journal.push_back("animate"); }
    void OnRender() override { journal.push_back("render"); }
};

TEST(Frame, PhasesRunInTheDocumentedOrder) {
    RethrowScope rethrow(true);
    std::vector<std::string> journal;
    for (bool headless : {true, false}) {
        engine::WorldOptions options;
        options.headless = headless;
        engine::World world(options);
        PhaseSubsystem subsystem(journal);
        world.AddSubsystem(subsystem);
        auto& recorder = world.CreateGameObject("A").AddComponent<Recorder>(journal);
        recorder.recordFixedUpdate = true;
        // Drops anything written while the world was being built, so only the frame itself is
        // compared.
        journal.clear();
        world.RunFrame(0.02f);
        std::vector<std::string> expected{"begin",    "A.Start",          "A.FixedUpdate", "step 0.02",
                                          "A.Update", "subsystem update", "animate",       "A.LateUpdate"};
        if (!headless) expected.push_back("render");
        EXPECT_EQ(journal, expected) << "headless " << headless;
        // The subsystem is declared after the world and so is destroyed before it; removing it
        // first keeps the world from holding a dead object.
        world.RemoveSubsystem(subsystem);
    }
}

TEST(Frame, PhysicsStepsFollowAccumulatedScaledTime) {
    struct Case {
        float scale;
        std::vector<float> deltas;
        int steps;
    };
    // Steps are the scaled time divided by 0.02, rounded down, with the rest carried to the next
    // frame. Three frames of 1/60 s make 0.05 s, so 2 steps and 0.01 s left over. The 5 s hitch
    // gives 0.333 / 0.02 = 16.65, so 16. At scale 0.5, a frame of 0.04 s is just one step.
    const Case cases[] = {
        {1.0f, {0.02f}, 1},     {1.0f, {0.01f, 0.01f}, 1},
        {1.0f, {1.0f / 60}, 0}, {1.0f, {1.0f / 60, 1.0f / 60, 1.0f / 60}, 2},
        {1.0f, {5.0f}, 16},  // a long hitch counts as 0.333 s
        {0.5f, {0.04f}, 1},     {0.0f, {0.1f, 0.1f}, 0},
    };
    for (const Case& c : cases) {
        // A new world for each case, so no leftover time carries over.
        engine::World world;
        auto& counter = world.CreateGameObject("A").AddComponent<StepCounter>();
        world.GetTime().SetTimeScale(c.scale);
        for (float delta : c.deltas) world.RunFrame(delta);
        EXPECT_EQ(counter.steps, c.steps) << "scale " << c.scale << ", first delta " << c.deltas[0];
    }
}

TEST(Frame, TimeScaleStopsScaledTimeButNotUnscaledTime) {
    engine::World world;
    engine::HeadlessDriver driver(world, 0.1f);
    driver.RunFrames(2);
    world.GetTime().SetTimeScale(0);
    driver.RunFrames(3);
    const engine::Time& time = world.GetTime();
    // Only the two frames before the stop count here: 2 * 0.1 s. The unscaled clock below counts
    // all five.
    EXPECT_NEAR(time.TimeSinceStart(), 0.2, 1e-6);
    EXPECT_NEAR(time.UnscaledTime(), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(time.FrameCount(), 5);
    EXPECT_THROW(world.GetTime().SetTimeScale(-1), engine::ArgumentOutOfRangeException);
}

// DeltaTime answers by phase: inside FixedUpdate it is the step length, inside Update the frame
// length. Movement code can therefore use the same call in both.
TEST(Frame, DeltaTimeIsTheStepLengthDuringPhysicsSteps) {
    struct Probe : engine::Behaviour {
        float fixedDelta = 0;
        float frameDelta = 0;
        void FixedUpdate() override { fixedDelta = GetWorld().GetTime().DeltaTime(); }
        void Update() override { frameDelta = GetWorld().GetTime().DeltaTime(); }
    };
    engine::World world;
    auto& probe = world.CreateGameObject("A").AddComponent<Probe>();
    world.RunFrame(0.05f);
    EXPECT_FLOAT_EQ(probe.fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe.frameDelta, 0.05f);
}

TEST(Frame, HeadlessRunsAreReproducible) {
    // Builds a new world for each run, so the second cannot inherit time or state from the first.
    auto run = [] {
        engine::World world;
        engine::HeadlessDriver driver(world);
        auto& counter = world.CreateGameObject("A").AddComponent<StepCounter>();
        driver.RunFor(2.0);
        return std::pair(world.GetTime().FrameCount(), counter.steps);
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // 120 frames in 2 s means 1/60 s per frame, and 2 / 0.02 gives 100 steps, so rounding in the
    // carried time must not lose one.
    EXPECT_EQ(first.first, 120);
    EXPECT_EQ(first.second, 100);
}

TEST(Frame, RunFrameIsNotReentrant) {
    // Lets the exception from Update leave the outer RunFrame, where the test can catch it.
    RethrowScope rethrow(true);
    struct Nested : engine::Behaviour {
        void Update() override { GetWorld().RunFrame(0.01f); }
    };
    engine::World world;
    world.CreateGameObject("A").AddComponent<Nested>();
    EXPECT_THROW(world.RunFrame(0.01f), engine::InvalidOperationException);
    // The in-frame mark has to be cleared even when an exception ends the frame, or later frames
    // would be refused as nested.
    EXPECT_FALSE(world.InFrame());
}

}  // namespace

namespace {

TEST(Frame, SameSeedGivesTheSameRandomRun) {
    auto draw = [](std::uint64_t seed) {
        engine::WorldOptions options;
        options.seed = seed;
        engine::World world(options);
        std::vector<int> values;
        // Eight draws from a wide range make a chance match between two different seeds very
        // unlikely.
        for (int i = 0; i < 8; ++i) values.push_back(world.GetRandom().Range(0, 1000));
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
