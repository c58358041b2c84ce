/*
 * Checks a set of small independent helpers: pausing by owner, clamped list access, combined
 * conditions, a lazily computed value, horizontal vector maths, an object kept facing up, and
 * copies with some components replaced. The tests share no fixture, and those that need a scene
 * build their own world. Pausing and facing up depend on frames being run, so the place of each
 * RunFrame call matters there.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Plugins/App/Shared/Cache.h"
#include "Plugins/App/Shared/CollectionExt.h"
#include "Plugins/App/Shared/Conditions/ConditionExt.h"
#include "Plugins/App/Shared/Conditions/ICondition.h"
#include "Plugins/App/Shared/PauseUtility.h"
#include "Plugins/App/Shared/VectorExt.h"
#include "Plugins/EngineUtilities/ColorExtensions.h"
#include "Plugins/EngineUtilities/FaceUp.h"
#include "Plugins/EngineUtilities/VectorExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

TEST(PauseUtility, TimeRunsOnlyWhenTheLastHolderLetsGo) {
    engine::World world;
    auto& pause = world.CreateGameObject("Pause").AddComponent<game::PauseUtility>();
    // The component sets the time scale to 1 on its first frame, so that frame has to pass before
    // the steps, or it could hide the effect of a pause.
    world.RunFrame(0.01f);
    const engine::Time& time = world.GetTime();
    // Only the addresses of these two are used, as the identities of two owners; their values play
    // no part.
    int a = 0;
    int b = 0;
    struct Step {
        bool pause;
        const void* owner;
        float expectedScale;
    };
    const Step steps[] = {
        {true, &a, 0},  {true, &b, 0}, {false, &a, 0}, {false, &b, 1},  // two holders
        {true, &a, 0},  {true, &a, 0}, {false, &a, 1},                  // a second pause adds nothing
        {false, &b, 1},  // never paused: only the emptiness test
    };
    for (const Step& step : steps) {
        step.pause ? pause.Pause(step.owner) : pause.Unpause(step.owner);
        // The scale is checked after every step, so a release that restarts time while another
        // owner still holds the pause fails at that step.
        EXPECT_EQ(time.TimeScale(), step.expectedScale) << (step.pause ? "pause " : "unpause ") << step.owner;
    }
}

TEST(PauseUtility, FirstFrameAndDestructionResetTheTimeScale) {
    engine::World world;
    auto& object = world.CreateGameObject("Pause");
    auto& pause = object.AddComponent<game::PauseUtility>();
    int owner = 0;
    pause.Pause(&owner);  // before its first frame
    world.RunFrame(0.01f);
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
    // The first frame resets the scale but keeps the owners, so the pause is still on record
    // although time runs.
    EXPECT_TRUE(pause.IsPausedBy(&owner));
    pause.Pause(&owner);
    world.Destroy(object);
    // The scale is read once a frame has passed after Destroy, so a holder that is still
    // registered does not leave the world frozen.
    world.RunFrame(0.01f);
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
}

TEST(CollectionExt, GetClosestToClampsTheIndex) {
    const std::vector<int> table{10, 20, 30};
    // An index past the end gives the last element and a negative one the first: 7 becomes 2 and
    // yields 30, -1 becomes 0 and yields 10. An empty list has no nearest element, which is why it
    // throws below.
    for (auto [index, expected] : {std::pair{7, 30}, {-1, 10}, {0, 10}, {1, 20}, {2, 30}}) {
        EXPECT_EQ(game::CollectionExt::GetClosestTo(table, index), expected) << index;
    }
    try {
        game::CollectionExt::GetClosestTo(std::vector<int>{}, 0);
        ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "List has to contain at least one element.");
        EXPECT_EQ(error.ParamName(), "list");
    }
}

struct Fixed : game::ICondition<> {
    explicit Fixed(bool value) : value(value) {}
    bool value;
    bool IsMet() const override { return value; }
};
// Fails the test if it is ever evaluated, which proves that the conditions after a false one are
// not asked.
struct Throws : game::ICondition<> {
    bool IsMet() const override { throw std::logic_error("evaluated"); }
};
struct AtLeast : game::ICondition<int> {
    explicit AtLeast(int minimum) : minimum(minimum) {}
    int minimum;
    bool IsMet(int value) const override { return value >= minimum; }
};

TEST(ConditionExt, AreAllMetStopsAtTheFirstFalse) {
    Fixed yes(true);
    Fixed no(false);
    Throws throws;
    // With no conditions there is none that is unmet, so the answer is true.
    EXPECT_TRUE(game::ConditionExt::AreAllMet(std::vector<game::ICondition<>*>{}));
    EXPECT_FALSE(game::ConditionExt::AreAllMet(std::vector<game::ICondition<>*>{&yes, &no, &throws}));
    EXPECT_TRUE(game::ConditionExt::AreAllMet(std::vector<game::ICondition<>*>{&yes, &yes}));
    // The null stands behind a met condition, so the evaluation does reach it.
    EXPECT_THROW(game::ConditionExt::AreAllMet(std::vector<game::ICondition<>*>{&yes, nullptr}),
                 engine::ArgumentNullException);

    AtLeast two(2);
    AtLeast five(5);
    const std::vector<const game::ICondition<int>*> levels{&two, &five};
    // 6 meets both minimums, while 3 meets 2 but not 5.
    EXPECT_TRUE(game::ConditionExt::AreAllMet(levels, 6));
    EXPECT_FALSE(game::ConditionExt::AreAllMet(levels, 3));
}

TEST(Cache, ComputesOnceUntilInvalidated) {
    int calls = 0;
    // The result grows with each call, so the value itself shows which computation it came from:
    // 10 from the first, 20 from the second.
    game::Cache<int> cache([&] { return ++calls * 10; });
    EXPECT_EQ(cache.Value(), 10);
    EXPECT_EQ(cache.Value(), 10);
    EXPECT_EQ(calls, 1);
    cache.Invalidate();
    EXPECT_EQ(cache.Value(), 20);
    EXPECT_EQ(calls, 2);
}

TEST(VectorExt, HorizontalHelpers) {
    EXPECT_EQ(game::VectorExt::ToDirectionWithoutY({0, 5, 0}), glm::vec3(0));
    // A horizontal part this short counts as zero; normalising it would blow it up to a full
    // direction of (1, 0, 0).
    EXPECT_EQ(game::VectorExt::ToDirectionWithoutY({5e-6f, 3, 0}), glm::vec3(0));
    // Dropping y leaves (3, 4) with length 5, hence 0.6 and 0.8.
    const glm::vec3 direction = game::VectorExt::ToDirectionWithoutY({3, 9, 4});
    EXPECT_NEAR(direction.x, 0.6f, 1e-6f);
    EXPECT_EQ(direction.y, 0.0f);
    EXPECT_NEAR(direction.z, 0.8f, 1e-6f);
    // The differences are 3 on x and 4 on z, so 9 + 16 = 25; the gap of 107 on y is ignored.
    EXPECT_FLOAT_EQ(game::VectorExt::GetSqrDistanceXZ({1, 100, 2}, {4, -7, 6}), 25.0f);
}

TEST(FaceUp, KeepsFacingUpUnderARotatingParent) {
    engine::World world;
    auto& parent = world.CreateGameObject("Car");
    auto& marker = world.CreateGameObject("Marker", &parent.GetTransform());
    marker.AddComponent<game::FaceUp>();
    for (float yaw : {0.0f, 45.0f, 180.0f}) {
        // The parent is turned before the frame and the marker is read after it, because the
        // marker is set upright again while the frame runs. The 30 degree tilt keeps the parent's
        // own up axis away from the world's.
        parent.GetTransform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                                          glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
        world.RunFrame(0.01f);
        const glm::vec3 forward = marker.GetTransform().Forward();
        // Facing straight up is parallel to the world's up axis, where a rotation built from the
        // cross product of the two would break down into NaN.
        EXPECT_FALSE(std::isnan(forward.x));
        EXPECT_NEAR(forward.y, 1.0f, 1e-5f) << yaw;
    }
}

TEST(Extensions, WithReplacesOnlyWhatIsGiven) {
    const engine::Color color{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(game::ColorExtensions::With(color, {}, {}, {}, 1.0f), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    float r, g, b, a;
    game::ColorExtensions::Deconstruct(color, r, g, b, a);
    EXPECT_EQ((engine::Color{r, g, b, a}), color);
    const engine::Color32 bytes{1, 2, 3, 4};
    EXPECT_EQ(game::ColorExtensions::With(bytes, 9), (engine::Color32{9, 2, 3, 4}));
    std::uint8_t br, bg, bb, ba;
    game::ColorExtensions::Deconstruct(bytes, br, bg, bb, ba);
    EXPECT_EQ((engine::Color32{br, bg, bb, ba}), bytes);

    // The empty argument keeps x, while the explicit 0 does replace y: a given zero is not the
    // same as nothing given. The omitted z is kept too.
    EXPECT_EQ(game::VectorExtensions::With(glm::vec3(1, 2, 3), {}, 0.0f), glm::vec3(1, 0, 3));
    EXPECT_EQ(game::VectorExtensions::With(glm::vec2(1, 2), 5.0f), glm::vec2(5, 2));
    float x, y, z;
    game::VectorExtensions::Deconstruct(glm::vec3(1, 2, 3), x, y, z);
    EXPECT_EQ(glm::vec3(x, y, z), glm::vec3(1, 2, 3));
}

}  // namespace
