/*
 * Checks how required components are looked up and what is reported when a lookup fails. The
 * fixture is a chain of three objects, Gangster, Hand and Holster, with a Character at the top and
 * an arsenal at the bottom on an object that is switched off, so a search from the middle can go
 * both ways. Two helpers turn exceptions into text, which lets the tests compare messages and
 * parameter names. Later tests cover a process-wide cache, in a world of its own, and the filling
 * of registered members.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Plugins/App/Dependencies/DependencyMembers.h"
#include "Plugins/Validation/SceneCache.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game::validationtest {

// Not a component itself, so a search for it succeeds only through a component that also
// implements it, here Character.
struct IHittable {
    virtual ~IHittable() = default;
};
struct Character : engine::Behaviour, IHittable {};
struct CharacterArsenal : engine::Behaviour {};
struct Player : engine::Behaviour {};
// Has no engine base class, which is what makes it invalid as a global dependency.
struct PlainSettings {};

}  // namespace game::validationtest

namespace {

using namespace game::validationtest;
using game::ValidationExtensions;

// Catches only E, so an error of an unrelated type escapes and fails the test. If nothing is
// thrown, the placeholder text makes the comparison fail with a readable result.
template <class E>
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    return "(no error)";
}

std::string ParamOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const engine::ArgumentException& error) {
        return error.ParamName();
    }
    return "(no error)";
}

// Gangster(Character) - Hand - Holster(inactive, CharacterArsenal)
class Validation : public testing::Test {
protected:
    engine::World world;
    engine::GameObject& gangster = world.CreateGameObject("Gangster");
    engine::GameObject& hand = world.CreateGameObject("Hand", &gangster.GetTransform());
    engine::GameObject& holster = world.CreateGameObject("Holster", &hand.GetTransform());
    Character& character = gangster.AddComponent<Character>();
    CharacterArsenal& arsenal = holster.AddComponent<CharacterArsenal>();

    // Runs after the member initialisers, so the arsenal was added while Holster was still active;
    // the searches in the tests then meet it on an inactive object.
    void SetUp() override { holster.SetActive(false); }
};

TEST_F(Validation, FailedLookupsNameTheTypeAndTheAskingObject) {
    using Base = game::ComponentValidationErrorBase;
    Player* player = nullptr;
    CharacterArsenal* found = nullptr;
    EXPECT_EQ(
        MessageOf<game::ComponentValidationError>([&] { ValidationExtensions::Require(&hand, player); }),
        "Component of type Player was not found in Hand.");
    EXPECT_EQ(MessageOf<game::ParentComponentValidationError>(
                  [&] { ValidationExtensions::RequireInParent(&hand.GetTransform(), player); }),
              "Component of type Player was not found in Hand nor in its parent.");
    // The arsenal exists, but on an inactive object.
    EXPECT_EQ(MessageOf<game::ChildrenComponentValidationError>(
                  [&] { ValidationExtensions::RequireInChildren(&character, found); }),
              "Component of type CharacterArsenal was not found in Gangster nor in its children.");
    // A bare object outside the scene is enough as context here, because this search is not
    // limited to the context's relatives and the message uses its name.
    engine::Object minimap("Minimap");
    EXPECT_EQ(MessageOf<game::AnywhereComponentValidationError>(
                  [&] { ValidationExtensions::RequireAnywhere(&minimap, player); }),
              "Component of type Player was not found (called from Minimap).");
    // Without a context there is no caller to name, so the message ends after the type; the error
    // is caught through the common base.
    EXPECT_EQ(MessageOf<Base>([&] { ValidationExtensions::RequireAnywhere(player); }),
              "Component of type Player was not found.");
}

TEST_F(Validation, SearchRules) {
    Character* found = nullptr;
    IHittable* hittable = nullptr;
    ValidationExtensions::RequireInParent(&hand, found);
    EXPECT_EQ(found, &character);
    auto& own = hand.AddComponent<Character>();
    ValidationExtensions::RequireInParent(&hand, found);
    EXPECT_EQ(found, &own);  // self before parent
    // Gangster and Hand both carry a Character now, and the one on the starting object wins over
    // the one on its child. The cast is there because the interface part of a Character need not
    // share the address of the whole object.
    ValidationExtensions::RequireInChildren(&gangster, hittable);
    EXPECT_EQ(hittable, static_cast<IHittable*>(&character));
    // The own object is searched even when inactive.
    CharacterArsenal* onHolster = nullptr;
    ValidationExtensions::Require(&holster, onHolster);
    EXPECT_EQ(onHolster, &arsenal);
    holster.SetActive(true);
    CharacterArsenal* inChildren = nullptr;
    ValidationExtensions::RequireInChildren(&character, inChildren);
    EXPECT_EQ(inChildren, &arsenal);
    ValidationExtensions::RequireAnywhere(inChildren);
    EXPECT_EQ(inChildren, &arsenal);

    // The form that takes a runtime type follows the same rule and accepts an interface type, but
    // hands back a plain Component pointer.
    engine::Component* byType = nullptr;
    ValidationExtensions::RequireInParent(&hand, &engine::Type::Of<IHittable>(), byType);
    EXPECT_EQ(byType, &own);
}

TEST_F(Validation, ArgumentErrorsNameTheParameter) {
    Character* found = nullptr;
    engine::Component* byType = nullptr;
    // The null pointers are typed so that each call picks the component or the game object
    // overload.
    const engine::Component* noComponent = nullptr;
    const engine::GameObject* noObject = nullptr;
    const engine::Type* character = &engine::Type::Of<Character>();
    EXPECT_EQ(ParamOf([&] { ValidationExtensions::Require(noComponent, found); }), "context");
    EXPECT_EQ(ParamOf([&] { ValidationExtensions::RequireInParent(noObject, found); }), "context");
    EXPECT_EQ(ParamOf([&] { ValidationExtensions::RequireInChildren(noComponent, character, byType); }),
              "context");
    EXPECT_EQ(ParamOf([&] { ValidationExtensions::RequireAnywhere(nullptr, character, byType); }), "context");
    EXPECT_EQ(ParamOf([&] { ValidationExtensions::Require(&gangster, nullptr, byType); }), "type");
    EXPECT_EQ(ParamOf([&] { ValidationExtensions::RequireAnywhere(&gangster, nullptr, byType); }), "type");
    // The cache calls its first parameter component, where the other lookups call it context.
    EXPECT_EQ(ParamOf([&] { game::SceneCache::RequireAnywhereCached(noComponent, found); }), "component");
    // The value 7 is not an accepted source and must be rejected by name. The local character
    // hides the fixture's member, hence this->.
    EXPECT_EQ(ParamOf([&] { ValidationExtensions::Resolve(&this->character, character, game::Source{7}); }),
              "source");
}

TEST_F(Validation, GlobalResolveNeedsAnEngineType) {
    const engine::Component* context = &character;
    EXPECT_EQ(ValidationExtensions::Resolve(context, &engine::Type::Of<Character>(), game::Source::Global),
              &character);
    // The type is refused for what it is, and the message names both the type and the object that
    // asked.
    EXPECT_EQ(
        MessageOf<engine::InvalidOperationException>([&] {
            ValidationExtensions::Resolve(context, &engine::Type::Of<PlainSettings>(), game::Source::Global);
        }),
        "Global dependencies must derive from Object but the type was PlainSettings. Context: Gangster.");
    // The climb starts on the inactive Holster and passes Hand, which has no Character, to reach
    // Gangster two levels up.
    EXPECT_EQ(
        ValidationExtensions::Resolve(&arsenal, &engine::Type::Of<Character>(), game::Source::FromParents),
        &character);
}

// Process-wide cache: these types are used by this test only.
struct CachedCounter : engine::Behaviour {};
// Derives from the cached type, so one object can answer requests for both types while each type
// keeps its own cache entry.
struct SpecialCounter : CachedCounter {};

TEST(SceneCache, AnswersFromTheCacheUntilTheObjectIsDestroyed) {
    engine::World world;
    auto& asker = world.CreateGameObject("Asker").AddComponent<Player>();
    auto& first = world.CreateGameObject("First");
    auto& special = first.AddComponent<SpecialCounter>();
    auto& second = world.CreateGameObject("Second").AddComponent<CachedCounter>();

    CachedCounter* counter = nullptr;
    // The request for the base type is answered by the derived component on First, and that answer
    // is stored under the base type.
    game::SceneCache::RequireAnywhereCached(&asker, counter);
    EXPECT_EQ(counter, &special);
    first.SetActive(false);  // a fresh search would now find the second one
    game::SceneCache::RequireAnywhereCached(&asker, counter);
    EXPECT_EQ(counter, &special);

    // The concrete type has an entry of its own.
    SpecialCounter* concrete = nullptr;
    // SpecialCounter has no entry yet, so this request needs a real search, and First must be
    // active again to be found by it.
    first.SetActive(true);
    game::SceneCache::RequireAnywhereCached(&asker, concrete);
    EXPECT_EQ(concrete, &special);

    // Once First is gone its stored answers must not be used. The base type falls back to the
    // component on Second, but no SpecialCounter is left, so that request throws.
    world.Destroy(first);
    world.RunFrame(0.01f);
    game::SceneCache::RequireAnywhereCached(&asker, counter);
    EXPECT_EQ(counter, &second);
    EXPECT_THROW(game::SceneCache::RequireAnywhereCached(&asker, concrete),
                 game::AnywhereComponentValidationError);
}

struct Needy : engine::Behaviour {
    Character* character = nullptr;
    CharacterArsenal* arsenal = nullptr;

    // Describes the same two dependencies in both cases; only the setter for Arsenal differs. The
    // read-only form has no member pointer to take the type from, so it is given as a template
    // argument.
    static void RegisterMembers(bool readOnlyArsenal) {
        using game::DependencyMembers;
        using game::Source;
        std::vector<game::DependencyMember> properties;
        properties.push_back(
            readOnlyArsenal
                ? DependencyMembers::ReadOnlyProperty<CharacterArsenal>("Arsenal", Source::FromChildren)
                : DependencyMembers::Property("Arsenal", &Needy::SetArsenal, Source::FromChildren));
        DependencyMembers::Register<Needy>(
            {DependencyMembers::Field("_character", &Needy::character, Source::FromParents)},
            std::move(properties));
    }
    void SetArsenal(CharacterArsenal* value) { arsenal = value; }
};

TEST_F(Validation, ResolveDependenciesFillsRegisteredMembersInOrder) {
    // Hand sits between the two targets: the Character is on its parent and the arsenal on its
    // child, so each member has one possible answer.
    auto& needy = hand.AddComponent<Needy>();
    Needy::RegisterMembers(false);
    // The property's lookup fails first: the field before it keeps its value.
    EXPECT_THROW(ValidationExtensions::ResolveDependencies(&needy), game::ChildrenComponentValidationError);
    EXPECT_EQ(needy.character, &character);
    EXPECT_EQ(needy.arsenal, nullptr);

    // With Holster active the arsenal can be found, and a second call on the same object completes
    // what the failed one left open.
    holster.SetActive(true);
    ValidationExtensions::ResolveDependencies(&needy);
    EXPECT_EQ(needy.arsenal, &arsenal);

    // A read-only property fails only after its dependency was found.
    Needy::RegisterMembers(true);
    EXPECT_EQ(MessageOf<engine::InvalidOperationException>(
                  [&] { ValidationExtensions::ResolveDependencies(&needy); }),
              "Property Arsenal of Needy has no setter.");
    // A null context is reported as an argument error before any member can be filled.
    EXPECT_EQ(ParamOf([] { ValidationExtensions::ResolveDependencies(nullptr); }), "context");
}

}  // namespace
