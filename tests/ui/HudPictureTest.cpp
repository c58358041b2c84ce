/*
 * Draws the play screens into a small window and compares the pixels with stored PNG pictures.
 * SetUp creates the window and renderer, hooks the interface's draw list in as an overlay and
 * brings score, money, weapon and health to fixed values. Each test then steers the game into one
 * state and ends with ExpectPicture, which renders an empty scene under the overlay, reads the
 * pixels back and either compares them or, in update mode, saves them as the new picture.
 */
#include "e2e/GameFixture.h"
#include "render/XvfbDisplay.h"
#include "ui/UiFind.h"

#include "Plugins/App/Loader/SessionObjects.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/UI/PlayScreens.h"

#include "Engine/Platform/Window.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTextureFile.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The play screens drawn alone over an empty scene, so the pictures follow the interface and
// not the city behind it. HUD_GOLDEN_UPDATE=1 writes them anew into tests/ui/golden.
class HudPictures : public GameFixture {
protected:
    static constexpr int kPictureWidth = 640;
    static constexpr int kPictureHeight = 360;
    // Per channel, and how many pixels may differ past it: fonts and blending may round apart.
    static constexpr int kChannelTolerance = 40;
    // Of 640 x 360 = 230,400 pixels, 2,304 may differ; one more fails the picture.
    static constexpr double kMostDifferingShare = 0.01;

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the GL driver leaks at exit";
#endif
        const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
        if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();
        window = std::make_unique<engine::Window>(
            engine::WindowOptions{.width = kPictureWidth, .height = kPictureHeight});
        renderer = std::make_unique<engine::Renderer>(*window);
        ui.SetScreenSize({float(kPictureWidth), float(kPictureHeight)});
        renderer->AddOverlayHook([this](engine::Batch2D& screen) { ui.AppendDrawList(screen); });
        // The same numbers whatever earlier tests of this program saved, once the counters started.
        Frames(2);
        scene.session.score->SetCurrentScore(4200);
        scene.session.wallet->SetCurrentMoney(1500);
        scene.arsenal->SetEquippedWeaponIndex(0);
        scene.player->Hit(game::DangerArgs(35.0f, game::DamageType::Melee, forward));
        auto* money = test::FindUiElement<engine::Text>(*ui.FindCanvas(game::PlayScreens::kViewsCanvas),
                                                        game::PlayScreens::kMoney);
        ASSERT_NE(money, nullptr);
        // The shown amount counts towards the wallet's value over several frames, and a picture
        // taken on the way would hold some number in between. The limit of 600 frames keeps a
        // counter that never arrives from hanging the run.
        for (int i = 0; i < 600 && money->GetText() != "1500"; ++i) Frames(1);
        Frames(2);
    }

    // The ASSERTs and the skip in here leave only this function and not the calling test, so tests
    // call it last.
    void ExpectPicture(const std::string& name) {
        std::vector<std::uint8_t> pixels;
        int width = 0, height = 0;
        // Two rounds are drawn and the second one's pixels are kept. The read comes before Swap,
        // because the back buffer's contents are undefined once it has been swapped.
        for (int i = 0; i < 2; ++i) {
            window->PumpEvents();
            renderer->BeginFrame(engine::CameraView{});
            renderer->Submit(engine::RenderList{});
            renderer->EndFrame();
            renderer->ReadPixels(pixels, width, height);
            window->Swap();
        }
        ASSERT_EQ(width, kPictureWidth);
        ASSERT_EQ(height, kPictureHeight);
        const std::filesystem::path golden = std::filesystem::path(MM_UI_GOLDEN_DIR) / (name + ".png");
        // Being set is enough: HUD_GOLDEN_UPDATE=0 also rewrites the pictures. The run then
        // reports a skip, so it cannot be mistaken for a comparison that passed.
        if (std::getenv("HUD_GOLDEN_UPDATE") != nullptr) {
            engine::WritePng(golden.string(), width, height, pixels);
            GTEST_SKIP() << "wrote " << golden;
        }
        const std::shared_ptr<engine::Texture2D> expected = engine::LoadUiTexture(golden);
        ASSERT_EQ(expected->width, width);
        ASSERT_EQ(expected->height, height);
        std::size_t differing = 0;
        // Four bytes per pixel, of which alpha is not compared. The break counts a pixel once
        // however many of its channels are off; a channel difference of 40 still passes and 41
        // does not.
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(int(pixels[i + c]) - int(expected->pixels[i + c])) > kChannelTolerance) {
                    ++differing;
                    break;
                }
            }
        }
        const double share = double(differing) / double(width * height);
        if (share > kMostDifferingShare) {
            const std::string seen = (std::filesystem::temp_directory_path() / (name + "-seen.png")).string();
            engine::WritePng(seen, width, height, pixels);
            ADD_FAILURE() << name << ": " << differing << " pixels differ (" << share * 100.0
                          << "%); this run's picture is " << seen;
        }
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(HudPictures, OnFoot) {
    ExpectPicture("hud-on-foot");
}

TEST_F(HudPictures, AtTheWheel) {
    ParkSedanBesidePlayer();
    KeyDown(engine::KeyCode::E);
    Frames(1);
    KeyUp(engine::KeyCode::E);
    // Getting in takes a number of frames, so this waits for the state, for at most 300 of them.
    // The loop ends the same way on success and on timeout, and the ASSERT after it tells them
    // apart.
    for (int i = 0; i < 300 && PlayerPassenger().State() != game::PassengerState::Inside; ++i) Frames(1);
    ASSERT_EQ(PlayerPassenger().State(), game::PassengerState::Inside);
    Frames(30);
    ExpectPicture("hud-in-car");
}

TEST_F(HudPictures, Death) {
    // Far beyond the 35 dealt in SetUp, so the health left over from there does not matter.
    scene.player->Hit(game::DangerArgs(1.0e6f, game::DamageType::Gun, forward, scene.seatedDriver));
    Frames(2);
    ExpectPicture("hud-death");
}

}  // namespace
