/*
 * Checks how a selector applies a look to a person: it shows one matching variant object, gives
 * the animator the look's controller and passes the look to the handlers on the character and
 * below it. The fixture builds a person with a body, three variants and two handlers that write to
 * the shared journal. Variants are gathered when Select is first called, so a test may still
 * change them before that. The last test calls Select on incomplete objects and expects validation
 * errors.
 */
#include "CharacterFixture.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/HumanSkeleton.h"
#include "Plugins/App/Characters/Visuals/Appearance.h"
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/Characters/Visuals/AppearanceSelector.h"
#include "Plugins/App/Characters/Visuals/IAppearanceHandler.h"
#include "Plugins/Validation/ComponentValidationErrors.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using characters_test::CharacterTest;
using game::AppearanceConfig;

// Build comes last, after the parameter and the layer are in place. The caller owns the controller
// and has to keep it alive while a look points to it.
std::unique_ptr<engine::AnimatorController> MakeController(const char* name) {
    auto controller = std::make_unique<engine::AnimatorController>(name);
    controller->AddBool("Dead");
    controller->AddLayer("Base").AddState("Idle", engine::AnimationClip::Procedural(1.0f, true, {}));
    controller->Build();
    return controller;
}

class Voice : public engine::Component, public game::IAppearanceHandler {
public:
    // Set writes through this pointer, so it has to be assigned before the first Select.
    std::vector<std::string>* journal = nullptr;
    void Set(const AppearanceConfig& appearance) override {
        journal->push_back(Name() + " " + appearance.ID());
    }
};

class AppearanceSelectorTest : public CharacterTest {
protected:
    AppearanceSelectorTest() {
        game::Character& character = MakeCharacter("Person");
        engine::GameObject& body = world.CreateGameObject("Body", &character.GetTransform());
        engine::BuildHumanSkeleton(world, body.GetTransform());
        animator = &body.AddComponent<engine::Animator>();
        selector = &body.AddComponent<game::AppearanceSelector>();
        // Variants: man, woman, a second man (inactive from the start).
        for (const AppearanceConfig* look : {&man, &woman, &man}) {
            engine::GameObject& variant = world.CreateGameObject("Variant", &body.GetTransform());
            variant.AddComponent<game::Appearance>(look);
            variants.push_back(&variant);
        }
        variants[2]->SetActive(false);
        // One handler is on the character's own object and one on a child; the tests expect the
        // character's to be told first.
        character.GetGameObject().AddComponent<Voice>().journal = &journal;
        world.CreateGameObject("Mouth", &character.GetTransform()).AddComponent<Voice>().journal = &journal;
    }

    // ActiveSelf is each variant's own switch, listed in the order of creation: man, woman, second
    // man.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::GameObject* variant : variants) shown.push_back(variant->ActiveSelf());
        return shown;
    }

    // Declared ahead of the looks, whose initialisers take male.get() and female.get(); members
    // are initialised in declaration order.
    std::unique_ptr<engine::AnimatorController> male = MakeController("Male"),
                                                female = MakeController("Female");
    const AppearanceConfig man{"Man", "", male.get(), game::Sex::Male};
    const AppearanceConfig woman{"Woman", "", female.get(), game::Sex::Female};
    // No variant carries this look. It is male with the female controller, so a test can tell that
    // the controller comes from the look and not from its sex.
    const AppearanceConfig stranger{"Stranger", "", female.get(), game::Sex::Male};
    engine::Animator* animator = nullptr;
    game::AppearanceSelector* selector = nullptr;
    std::vector<engine::GameObject*> variants;
};

TEST_F(AppearanceSelectorTest, ShowsTheFirstVariantOfTheLookSetsItsControllerAndTellsTheHandlers) {
    selector->Select(woman);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(animator->Controller(), female.get());
    EXPECT_EQ(journal, (std::vector<std::string>{"Person woman", "Mouth woman"}));

    // Two variants show the man: only the first comes on.
    selector->Select(man);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(animator->Controller(), male.get());
}

TEST_F(AppearanceSelectorTest, ALookNoVariantShowsHidesThemAllButStillSetsTheControllerAndHandlers) {
    animator->SetBool("Dead", true);
    selector->Select(stranger);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(animator->Controller(), female.get());
    EXPECT_EQ(journal, (std::vector<std::string>{"Person stranger", "Mouth stranger"}));
}

// The fixture's constructor chooses no look, so the change made here still comes before the
// gathering.
TEST_F(AppearanceSelectorTest, VariantsAreGatheredOnTheFirstChoiceInactiveOnesIncluded) {
    // Only the third variant, inactive when the first choice is made, still shows the man.
    variants[0]->GetComponent<game::Appearance>()->SetConfig(&woman);
    selector->Select(man);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST(AppearanceSelector, NeedsAnAnimatorOnItsObjectAndACharacterAbove) {
    engine::World world;
    const AppearanceConfig look("Look", "", nullptr, game::Sex::Male);
    // Has the animator but no character on itself or above.
    auto& lonely = world.CreateGameObject("Lonely");
    lonely.AddComponent<engine::Animator>();
    auto& selector = lonely.AddComponent<game::AppearanceSelector>();
    try {
        selector.Select(look);
        ADD_FAILURE() << "chose a look without a character";
    } catch (const game::ParentComponentValidationError& error) {
        EXPECT_STREQ(error.what(), "Component of type Character was not found in Lonely nor in its parent.");
    }
    // This one lacks both the animator and a character, and just the error's type is checked.
    auto& noAnimator = world.CreateGameObject("NoAnimator").AddComponent<game::AppearanceSelector>();
    EXPECT_THROW(noAnimator.Select(look), game::ComponentValidationError);
}

}  // namespace
