/*
 * Checks the on-screen display of a running game scene against the game objects behind it. Tests
 * act through keys, touches or direct calls on the arsenal, wallet and targets, run frames so the
 * screens can follow, and then compare text, colour, fill, position and visibility with values
 * read from the scene. Expected values are mostly computed from the live objects, because saves
 * from earlier runs may change the starting state. References to screen elements are fetched once
 * per test and read again after later frames.
 */
#include "e2e/GameFixture.h"
#include "ui/UiFind.h"

#include "Plugins/App/Loader/SessionObjects.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/UI/CrosshairImage.h"
#include "Plugins/App/UI/PlayScreens.h"
#include "Plugins/App/UI/WorldToCanvas.h"
#include "Plugins/App/Weapons/AimWeights/AimAtNearestTarget.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Settings/AutoAimSettings.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

using game::PlayScreens;

// The large damage makes a single hit lethal, and source says who dealt it: the player in the kill
// test, the seated driver in the death test.
game::DangerArgs PlayShot(game::ITarget* source) {
    return game::DangerArgs(1.0e6f, game::DamageType::Gun, {0, 0, 1}, source);
}

// The game scene with its play screens, read as a player reads them: what is shown, where, and in
// which colour.
class PlayScreensFixture : public GameFixture {
protected:
    // Throws where the plain search would give null, so tests can take references and a missing or
    // differently typed element fails with its name in the message.
    template <typename T = engine::UiElement>
    T& Element(const char* canvas, const char* name) {
        engine::Canvas* found = ui.FindCanvas(canvas);
        if (found == nullptr) throw std::runtime_error(std::string("no canvas ") + canvas);
        T* element = test::FindUiElement<T>(*found, name);
        if (element == nullptr) throw std::runtime_error(std::string("no element ") + name);
        return *element;
    }
    template <typename T = engine::UiElement>
    T& View(const char* name) {
        return Element<T>(PlayScreens::kViewsCanvas, name);
    }
    // Shown: drawn by its canvas, its parents and itself.
    static bool Shown(const engine::Graphic& graphic) {
        return graphic.ActiveInHierarchy() && graphic.Enabled();
    }

    // Presses Q for one frame at a time until the weapon in hand is a Gun, at most six times; with
    // a gun already in hand it presses nothing. The cast is repeated after the loop because the
    // loop may also have ended by running out of tries.
    game::Gun& EquipFirstGun() {
        for (int i = 0; i < 6 && dynamic_cast<game::Gun*>(&scene.arsenal->EquippedWeapon()) == nullptr; ++i)
            HoldKey(engine::KeyCode::Q, 1);
        auto* gun = dynamic_cast<game::Gun*>(&scene.arsenal->EquippedWeapon());
        if (gun == nullptr) throw std::runtime_error("the player has no gun to switch to");
        return *gun;
    }
    // Builds the expected label from the live counts: 11 rounds in the clip and 40 in reserve give
    // "11/40".
    std::string ClipAndReserve(const game::Gun& gun) const {
        return fmt::format("{}/{}", gun.BulletsInClip(), scene.arsenal->GetProjectilesCount(gun.Config()));
    }
    // The screen the tap lands on, in the pixels of the 1280 x 720 test screen.
    glm::vec2 ScreenCentreOf(const engine::UiElement& element) const {
        return element.LocalToScreen((element.Rect().min + element.Rect().max) * 0.5f);
    }
};

TEST_F(PlayScreensFixture, AmmunitionIconAndPanelFollowTheWeaponInHand) {
    Frames(2);
    // A session saved by an earlier run may have left a gun in hand.
    scene.arsenal->SetEquippedWeaponIndex(0);
    Frames(1);
    auto& ammunition = View<engine::Text>(PlayScreens::kAmmunition);
    auto& panel = View<engine::Image>("Ammunition Panel");
    auto& icon = View<engine::Image>(PlayScreens::kWeaponIcon);
    EXPECT_FALSE(Shown(panel)) << "fists have no ammunition";
    EXPECT_EQ(ammunition.GetText(), "");
    ASSERT_TRUE(Shown(icon));
    // The texture's address serves as the icon's identity, so the later checks can tell a changed
    // picture from the same one coming back.
    const auto* fistsPicture = icon.GetSprite().texture.get();

    game::Gun& gun = EquipFirstGun();
    Frames(1);
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(ammunition));
    EXPECT_EQ(ammunition.GetText(), ClipAndReserve(gun));
    EXPECT_NE(icon.GetSprite().texture.get(), fistsPicture) << "the gun's own icon";
    // The expected text is computed again after the shot, so a label still showing the old count
    // would not match.
    Click();
    Frames(2);
    EXPECT_EQ(ammunition.GetText(), ClipAndReserve(gun)) << "a shot spent shows at once";

    scene.arsenal->SetEquippedWeaponIndex(0);
    Frames(1);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(ammunition.GetText(), "");
    EXPECT_EQ(icon.GetSprite().texture.get(), fistsPicture);
    // Starting again from index 0, the same key presses lead to the same gun, so the reference
    // taken earlier still describes the weapon in hand.
    EquipFirstGun();
    Frames(1);
    EXPECT_EQ(ammunition.GetText(), ClipAndReserve(gun)) << "back to the same gun, the count is back";
    EXPECT_TRUE(Shown(panel));
}

TEST_F(PlayScreensFixture, ReloadBarFillsWhileReloadingAndHidesOtherwise) {
    Frames(2);
    auto& bar = View<engine::Image>(PlayScreens::kReloadBar);
    game::Gun& gun = EquipFirstGun();
    // Firing first leaves the clip short of full, so the R key has something to reload.
    Click();
    Frames(2);
    EXPECT_FALSE(Shown(bar));
    HoldKey(engine::KeyCode::R, 1);
    float remaining = 0.0f;
    // The return value is what matters here: it is true while a reload runs. The remaining time it
    // writes is not checked.
    ASSERT_TRUE(gun.TryGetRemainingReloadTime(remaining)) << "the reload started";
    EXPECT_TRUE(Shown(bar));
    const float early = bar.FillAmount();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    Frames(10);
    EXPECT_GT(bar.FillAmount(), early);
    // Waits for the gun itself to finish, for at most 600 frames, then gives the screen one more
    // frame to hide and empty the bar.
    for (int i = 0; i < 600 && gun.TryGetRemainingReloadTime(remaining); ++i) Frames(1);
    Frames(1);
    EXPECT_FALSE(Shown(bar));
    EXPECT_EQ(bar.FillAmount(), 0.0f);
}

TEST_F(PlayScreensFixture, CrosshairOnlyForAGunAimedByHandOnFootAndNotReloading) {
    Frames(2);
    auto& crosshair = View<engine::Image>(PlayScreens::kCrosshair);
    auto* aim = world.FindObjectOfType<game::CrosshairImage>();
    ASSERT_NE(aim, nullptr);
    scene.arsenal->SetEquippedWeaponIndex(0);
    // A resumed session may have put the player elsewhere: the camera settles first.
    Frames(90);
    EXPECT_FALSE(Shown(crosshair)) << "fists";

    game::Gun& gun = EquipFirstGun();
    Frames(1);
    ASSERT_TRUE(Shown(crosshair));
    // The target is empty when the point cannot be placed on the screen, so it must be tested
    // before it is dereferenced.
    const std::optional<glm::vec2> target = aim->TargetPosition();
    ASSERT_TRUE(target.has_value());
    // Where the point was at the end of the frame, to within rounding.
    EXPECT_LT(glm::distance(crosshair.AnchoredPosition(), *target), 2.0f)
        << "it appears on the range point, no glide";
    const glm::vec2 screen = ui.ScreenSize();
    EXPECT_GT(target->x, 0.0f);
    EXPECT_LT(target->x, screen.x);
    EXPECT_GT(target->y, 0.0f);
    EXPECT_LT(target->y, screen.y);

    // Turning away, it glides after the point instead of jumping.
    TurnCamera(120.0f);
    const std::optional<glm::vec2> turned = aim->TargetPosition();
    ASSERT_TRUE(turned.has_value());
    Frames(1);
    // Asks for the target again after the frame, so the distance is measured to where the point is
    // now. More than 2 units means the crosshair is still on its way, against less than 2 when it
    // first appeared.
    EXPECT_GT(glm::distance(crosshair.AnchoredPosition(), *aim->TargetPosition()), 2.0f);

    // A range point behind the eye has no place on the screen.
    engine::Transform& muzzle = gun.ShootFrom();
    const glm::quat held = muzzle.Rotation();
    const glm::vec3 towardsEye = engine::Camera::Main()->GetTransform().Position() - muzzle.Position();
    muzzle.SetRotation(engine::LookRotation(glm::normalize(towardsEye)));
    EXPECT_FALSE(aim->TargetPosition().has_value());
    muzzle.SetRotation(held);

    Click();
    HoldKey(engine::KeyCode::R, 1);
    EXPECT_FALSE(Shown(crosshair)) << "reloading";
}

// The fixture aims by hand; a player who never changed the setting has the aid on.
TEST_F(PlayScreensFixture, WithTheAimingAidOnTheMarkerTakesTheCrosshairsPlace) {
    game::AutoAimSettings::Fix(true);
    Frames(2);
    auto& crosshair = View<engine::Image>(PlayScreens::kCrosshair);
    auto& marker = View<engine::Image>(PlayScreens::kAimMarker);
    auto* aim = world.FindObjectOfType<game::AimAtNearestTarget>();
    ASSERT_NE(aim, nullptr);
    EquipFirstGun();
    // The people standing behind the start: face them and fire once, which wakes the aid.
    TurnCamera(960.0f);
    Click();
    bool marked = false;
    // Each frame checks both directions: a marker without a target fails, and so does a target
    // without a marker. Frames without a target skip the position check, so marked records that at
    // least one frame did reach it.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_FALSE(Shown(crosshair)) << "frame " << i;
        const game::ITarget* target = aim->Nearest();
        EXPECT_EQ(Shown(marker), target != nullptr) << "frame " << i;
        if (target == nullptr) continue;
        // Projects the target into the marker's parent, the space in which the marker's own
        // position is compared.
        const std::optional<glm::vec2> at = game::WorldToCanvas(*marker.Parent(), target->WorldPosition());
        ASSERT_TRUE(at.has_value());
        EXPECT_LT(glm::distance(marker.AnchoredPosition(), *at), 2.0f);
        marked = true;
    }
    EXPECT_TRUE(marked) << "the aid picked somebody to mark";
    game::AutoAimSettings::Fix(false);
}

TEST_F(PlayScreensFixture, ScoreAndWalletCountWithTheirColours) {
    Frames(2);
    auto& score = View<engine::Text>(PlayScreens::kScore);
    auto& money = View<engine::Text>(PlayScreens::kMoney);
    game::PersistentMoneyCounter& wallet = *scene.session.wallet;
    // What earlier runs of this program left in the saves.
    EXPECT_EQ(score.GetText(), std::to_string(scene.session.score->CurrentScore()));
    const std::int64_t before = wallet.CurrentMoney();
    EXPECT_EQ(money.GetText(), std::to_string(before));

    wallet.Earn(500);
    Frames(1);
    EXPECT_EQ(money.Color(), glm::vec4(0, 1, 0, 1)) << "counting up in green";
    // After one frame the number must lie strictly between the two balances: from 1000 it may show
    // 1001 to 1499, but neither the old value nor the final one.
    EXPECT_GT(std::stoll(money.GetText()), before);
    EXPECT_LT(std::stoll(money.GetText()), before + 500);
    const std::string after = std::to_string(before + 500);
    // Ends as soon as the text arrives. The extra frame after it lets the colour turn white, since
    // the number and the colour need not change in the same frame.
    for (int i = 0; i < 300 && money.GetText() != after; ++i) Frames(1);
    Frames(1);
    EXPECT_EQ(money.GetText(), after);
    EXPECT_EQ(money.Color(), glm::vec4(1, 1, 1, 1)) << "white on arrival";

    wallet.Spend(300);
    Frames(1);
    EXPECT_EQ(money.Color(), glm::vec4(1, 0, 0, 1)) << "counting down in red";

    // A big balance arrives exactly, not as the nearest float.
    wallet.SetCurrentMoney(20'000'001);
    for (int i = 0; i < 1200 && money.GetText() != "20000001"; ++i) Frames(1);
    EXPECT_EQ(money.GetText(), "20000001");
    EXPECT_EQ(money.Color(), glm::vec4(1, 1, 1, 1));
}

TEST_F(PlayScreensFixture, ThreeQuickKillsShowTheirCaptionPayoutAndCombo) {
    Frames(2);
    auto& caption = View<engine::Text>(PlayScreens::kKillCaption);
    auto& payout = View<engine::Text>(PlayScreens::kMultikillPayout);
    auto& multiplier = View<engine::Text>(PlayScreens::kComboMultiplier);
    auto& ring = View<engine::Image>("Combo Ring");
    auto& glowing = View<engine::Image>("Combo Ring Glowing");
    EXPECT_FALSE(Shown(caption));
    EXPECT_FALSE(Shown(payout));
    EXPECT_FALSE(Shown(multiplier));
    game::SessionScoreCounter& counter = *scene.session.score;

    scene.targets[0]->Hit(PlayShot(scene.player));
    Frames(1);
    EXPECT_TRUE(Shown(caption));
    EXPECT_EQ(caption.GetText(), "Gunned down") << "one kill is named by what it was";
    EXPECT_TRUE(Shown(ring));
    EXPECT_FALSE(Shown(glowing));
    // Eleven frames before the hit and one after it put the kills twelve frames apart, close
    // enough to stay in one combo.
    for (int i = 1; i < 3; ++i) {
        Frames(11);
        scene.targets[static_cast<std::size_t>(i)]->Hit(PlayShot(scene.player));
        Frames(1);
    }
    EXPECT_EQ(caption.GetText(), "Triple kill!");
    ASSERT_GT(counter.MultiKillScore(), 0.0f);
    EXPECT_TRUE(Shown(payout));
    // The payout is rounded down, not to the nearest: a score of 149.9 is shown as "+149".
    EXPECT_EQ(payout.GetText(),
              fmt::format("+{}", static_cast<long long>(std::floor(counter.MultiKillScore()))));
    EXPECT_TRUE(Shown(multiplier));
    char digits[32];
    // Writes the shortest digits that read back as the same value, so 1.5 gives "1.5X" and 2 gives
    // "2X". to_chars adds no terminating zero, so the string is cut at the returned pointer.
    const auto written = std::to_chars(digits, digits + sizeof digits, counter.ComboMultiplier());
    EXPECT_EQ(multiplier.GetText(), std::string(digits, written.ptr) + "X");
    // The expectation follows the configured threshold: with a first streak of 3 the ring must
    // glow after these three kills, with 5 it must not.
    EXPECT_EQ(Shown(glowing), counter.ComboKills() >= counter.Config().ComboScores.front().killStreak);

    Frames(40);
    EXPECT_EQ(View<engine::Text>(PlayScreens::kScore).GetText(), std::to_string(counter.CurrentScore()));
    EXPECT_GT(counter.CurrentScore(), 0);
    // Lets the combo run out by itself, then runs one more frame so the screen can react to the
    // count reaching zero.
    for (int i = 0; i < 400 && counter.ComboKills() > 0; ++i) Frames(1);
    Frames(1);
    EXPECT_FALSE(Shown(caption)) << "gone with the combo";
    EXPECT_FALSE(Shown(payout));
    EXPECT_FALSE(Shown(multiplier));
}

TEST_F(PlayScreensFixture, TheInCarScreenComesWhenGettingInStarts) {
    ParkSedanBesidePlayer();
    auto& onFoot = View(PlayScreens::kOnFootScreen);
    auto& inCar = View(PlayScreens::kInCarScreen);
    EXPECT_TRUE(onFoot.ActiveSelf());
    EXPECT_FALSE(inCar.ActiveSelf());
    KeyDown(engine::KeyCode::E);
    Frames(1);
    KeyUp(engine::KeyCode::E);
    // One frame after the key the state must still be Entering; without this check the screen
    // could have changed because the player was already seated.
    ASSERT_EQ(PlayerPassenger().State(), game::PassengerState::Entering);
    EXPECT_TRUE(inCar.ActiveSelf()) << "at the start of getting in, not once seated";
    EXPECT_FALSE(onFoot.ActiveSelf());
    for (int i = 0; i < 300 && PlayerPassenger().State() != game::PassengerState::Inside; ++i) Frames(1);
    // The same key gets the player out again, so it is pressed after the wait for Inside. The
    // on-foot screen is expected back once the state is Outside.
    HoldKey(engine::KeyCode::E, 1);
    for (int i = 0; i < 300 && PlayerPassenger().State() != game::PassengerState::Outside; ++i) Frames(1);
    EXPECT_TRUE(onFoot.ActiveSelf());
    EXPECT_FALSE(inCar.ActiveSelf());
}

TEST_F(PlayScreensFixture, DeathTakesThePlayScreenAwayUntilThePlayerIsBack) {
    Frames(2);
    auto& gameplay = View("Gameplay");
    engine::Canvas& death = *ui.FindCanvas(PlayScreens::kDeathCanvas);
    EXPECT_FALSE(death.ActiveSelf());
    scene.player->Hit(PlayShot(scene.seatedDriver));
    Frames(1);
    EXPECT_TRUE(death.ActiveSelf());
    EXPECT_FALSE(gameplay.ActiveSelf());
    EXPECT_TRUE(
        Element<engine::Button>(PlayScreens::kDeathCanvas, PlayScreens::kRestartButton).ActiveInHierarchy());
    // Nothing is pressed: the player comes back without the restart button, within 400 frames. The
    // assert after it keeps a player who stayed dead from looking like a screen fault.
    for (int i = 0; i < 400 && !scene.player->IsAlive(); ++i) Frames(1);
    ASSERT_TRUE(scene.player->IsAlive());
    EXPECT_FALSE(death.ActiveSelf());
    EXPECT_TRUE(gameplay.ActiveSelf());
}

TEST_F(PlayScreensFixture, EscapePausesAndResumesAndTheButtonsDoTheSame) {
    Frames(2);
    engine::Canvas& pause = *ui.FindCanvas(PlayScreens::kPauseCanvas);
    EXPECT_FALSE(pause.ActiveSelf());
    HoldKey(engine::KeyCode::Escape, 1);
    EXPECT_TRUE(pause.ActiveSelf());
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    // The position is compared exactly, since twenty frames of walking at time scale zero must not
    // move the player even by a rounding error.
    const glm::vec3 before = PlayerPosition();
    HoldKey(engine::KeyCode::W, 20);
    EXPECT_EQ(PlayerPosition(), before) << "nothing moves while paused";
    HoldKey(engine::KeyCode::Escape, 1);
    EXPECT_FALSE(pause.ActiveSelf());
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);

    // The same by touch: the II button, then Resume.
    const auto tap = [&](const engine::UiElement& button) {
        const glm::vec2 at = ScreenCentreOf(button);
        Touch(engine::InputEventType::TouchDown, 0, at);
        Frames(1);
        Touch(engine::InputEventType::TouchUp, 0, at);
        Frames(1);
    };
    tap(View(PlayScreens::kPauseButton));
    EXPECT_TRUE(pause.ActiveSelf());
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    tap(Element(PlayScreens::kPauseCanvas, PlayScreens::kResumeButton));
    EXPECT_FALSE(pause.ActiveSelf());
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
}

}  // namespace
