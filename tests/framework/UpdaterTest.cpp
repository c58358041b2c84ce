/*
 * Checks a component that gathers listeners below a root once and then calls them in the fixed,
 * frame and late passes. The fixture builds a small car whose components write their name and pass
 * to a journal, and each test runs a frame and compares the journal. The tests change the
 * hierarchy after the gathering to show which changes are noticed and which are not. Creation
 * without a root is covered separately, both with the error logged and with it thrown.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Plugins/App/Shared/Updates/Updater.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// Takes part in all three passes, so a single instance shows both the order of the passes and
// whether each one ran.
struct Listener : engine::Behaviour, game::IUpdatable, game::IFixedUpdatable, game::ILateUpdatable {
    explicit Listener(std::vector<std::string>& journal) : journal(journal) {}
    std::vector<std::string>& journal;
    void OnUpdate() override { journal.push_back(Name() + ".update"); }
    void OnFixedUpdate() override { journal.push_back(Name() + ".fixed"); }
    void OnLateUpdate() override { journal.push_back(Name() + ".late"); }
};

struct FrameOnly : engine::Behaviour, game::IUpdatable {
    explicit FrameOnly(std::vector<std::string>& journal) : journal(journal) {}
    std::vector<std::string>& journal;
    void OnUpdate() override { journal.push_back(Name() + ".update"); }
};

// Car(FrameOnly, Updater) - Wheel(Listener) - Light(FrameOnly, inactive when the updater is created)
//                         - Door(FrameOnly)
struct RethrowOn {
    // Remembers the current setting instead of assuming it was off, so the destructor puts back
    // whatever was there.
    RethrowOn() : previous(engine::RethrowExceptions()) { engine::SetRethrowExceptions(true); }
    ~RethrowOn() { engine::SetRethrowExceptions(previous); }
    bool previous;
};

class UpdaterTest : public testing::Test {
protected:
    engine::GameObject& BuildCar(engine::World& w) {
        auto& built = w.CreateGameObject("Car");
        auto& wheelObject = w.CreateGameObject("Wheel", &built.GetTransform());
        auto& light = w.CreateGameObject("Light", &wheelObject.GetTransform());
        auto& door = w.CreateGameObject("Door", &built.GetTransform());
        built.AddComponent<FrameOnly>(journal);
        wheelObject.AddComponent<Listener>(journal);
        light.AddComponent<FrameOnly>(journal);
        light.SetActive(false);
        door.AddComponent<FrameOnly>(journal);
        // By now the hierarchy is complete and Light is inactive, so the gathering covers Car,
        // Wheel and Door and leaves Light out.
        built.AddComponent<game::Updater>(&built.GetTransform());
        return built;
    }

    // Clears the journal first and returns a copy, so the result holds the calls of this one frame
    // and survives the next.
    std::vector<std::string> Frame(float delta = 0.02f) {
        journal.clear();
        world.RunFrame(delta);
        return journal;
    }

    // Order matters from here on: rethrowing is on before the world exists and is restored after
    // the world is gone, and the journal and world must both exist before car is built from them.
    RethrowOn rethrow;
    std::vector<std::string> journal;
    engine::World world;
    engine::GameObject& car =
        world.Instantiate([this](engine::World& w) -> engine::GameObject& { return BuildCar(w); });
    engine::Transform& wheel = *car.GetTransform().Find("Wheel");
};

TEST_F(UpdaterTest, GathersDepthFirstAndCallsEachPassInOrder) {
    auto* updater = car.GetComponent<game::Updater>();
    // Car, Wheel and Door listen to the frame pass; only Wheel carries the type that also listens
    // to the other two.
    EXPECT_EQ(updater->ListenerCount(), 3u);
    EXPECT_EQ(updater->FixedListenerCount(), 1u);
    EXPECT_EQ(updater->LateListenerCount(), 1u);
    // The default frame of 0.02 s brings one fixed step, which runs before the frame pass. The
    // 0.01 s frame after it brings none, so Wheel.fixed is missing there.
    EXPECT_THAT(Frame(),
                ElementsAre("Wheel.fixed", "Car.update", "Wheel.update", "Door.update", "Wheel.late"));
    EXPECT_THAT(Frame(0.01f), ElementsAre("Car.update", "Wheel.update", "Door.update", "Wheel.late"));
}

TEST_F(UpdaterTest, ListsAreFixedAtCreation) {
    wheel.Find("Light")->GetGameObject().SetActive(true);  // inactive when gathered
    world.CreateGameObject("Trailer", &car.GetTransform()).AddComponent<FrameOnly>(journal);  // added later
    wheel.GetGameObject().GetComponent<Listener>()->SetEnabled(false);                        // still served
    EXPECT_THAT(Frame(0.01f), ElementsAre("Car.update", "Wheel.update", "Door.update", "Wheel.late"));
}

TEST_F(UpdaterTest, SilentWhileItsObjectIsInactiveOrItIsDisabled) {
    auto* updater = car.GetComponent<game::Updater>();
    updater->SetEnabled(false);
    EXPECT_TRUE(Frame().empty());
    updater->SetEnabled(true);
    car.SetActive(false);
    EXPECT_TRUE(Frame().empty());
    car.SetActive(true);
    // All five calls of a full frame are back, so neither disabling nor deactivating made the
    // updater lose its listeners.
    EXPECT_EQ(Frame().size(), 5u);
}

TEST_F(UpdaterTest, DestroyedListenerIsSkipped) {
    world.Destroy(wheel.GetGameObject());
    // A frame passes between Destroy and the one that is compared. Wheel must then be missing from
    // all three passes, while the listeners around it are still called in their old order.
    world.RunFrame(0.01f);
    EXPECT_THAT(Frame(), ElementsAre("Car.update", "Door.update"));
}

TEST(UpdaterErrors, MissingRootFailsCreation) {
    std::vector<std::string> errors;
    // The listener writes to a local vector, so it is removed again before that vector goes out of
    // scope.
    engine::log::SetListener(
        [&](engine::log::Level level, std::string_view context, std::string_view message) {
            if (level == engine::log::Level::Error)
                errors.push_back(std::string(context) + ": " + std::string(message));
        });
    engine::World world;
    // No root is passed and rethrowing is off, so the failure goes to the log and AddComponent
    // still returns the component, marked as not created.
    auto& updater = world.CreateGameObject("Marker").AddComponent<game::Updater>();
    engine::log::SetListener({});
    EXPECT_FALSE(updater.IsCreated());
    EXPECT_THAT(errors, ElementsAre("Marker: Value cannot be null. (Parameter '_root')"));

    engine::SetRethrowExceptions(true);
    try {
        world.CreateGameObject("Other").AddComponent<game::Updater>();
        // Records the failure and carries on, so the reset of the setting below is still reached.
        ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "_root");
    }
    engine::SetRethrowExceptions(false);
}

}  // namespace
