// A HUD-sized interface: one frame of input, layout and event routing, then the
// draw list. A steady screen, and a finger dragging a slider, allocate nothing.
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Keeps the interface and its input side by side so a benchmark can push events before calling
// Frame. The constructor sets the slider pointer, so it is not null once a Hud exists. Copying a
// Hud would leave that pointer aimed at the first one's widget.
struct Hud {
    engine::UiSystem ui;
    engine::Input input;
    engine::Slider* slider = nullptr;

    Hud() {
        engine::Canvas& canvas = ui.CreateCanvas("hud");
        for (int i = 0; i < 40; ++i) {
            auto& image = canvas.AddChild<engine::Image>("icon");
            image.SetAnchors({0, 0}, {0, 0});
            // Integer division makes rows of twenty: icon 25 lands at x = 30 * 5 = 150, y = 40 * 1
            // = 40.
            image.SetAnchoredPosition(
                {30.0f * static_cast<float>(i % 20), 40.0f * static_cast<float>(i / 20)});
            image.SetSizeDelta({24, 24});
            // Ten of the 40 icons are partial radial fills, so the draw list mixes them with plain
            // images.
            if (i % 4 == 0) {
                image.SetFillMethod(engine::Image::FillMethod::Radial360);
                image.SetFillAmount(0.37f);
            }
        }
        for (int i = 0; i < 20; ++i) {
            auto& label = canvas.AddChild<engine::Text>("label");
            label.SetAnchors({0, 1}, {0, 1});
            label.SetAnchoredPosition({200, -30.0f * static_cast<float>(i)});
            label.SetSizeDelta({300, 30});
            label.SetText("Score <color=yellow>" + std::to_string(1000 * i) + "</color>");
        }
        for (int i = 0; i < 6; ++i) {
            auto& button = canvas.AddChild<engine::Button>("button");
            button.SetAnchors({1, 0}, {1, 0});
            button.SetAnchoredPosition({-80.0f, 80.0f + 90.0f * static_cast<float>(i)});
        }
        auto& list = canvas.AddChild<engine::ScrollView>("list");
        for (int i = 0; i < 10; ++i) list.Content().AddChild<engine::Image>("row");
        slider = &canvas.AddChild<engine::Slider>("volume");
        // The touches in the dragging benchmark, x from 610 to 790 at y 610, are fitted to this
        // rectangle of 600 to 800 by 600 to 620. Change the two together.
        slider->SetAnchors({0, 0}, {0, 0});
        slider->SetPivot({0, 0});
        slider->SetAnchoredPosition({600, 600});
        slider->SetSizeDelta({200, 20});
    }

    void Frame() {
        input.BeginFrame();
        ui.Update(1.0f / 60.0f, input);
        benchmark::DoNotOptimize(ui.BuildDrawList().Vertices().data());
    }
};

void BM_UiFrameSteady(benchmark::State& state) {
    Hud hud;
    for (int i = 0; i < 3; ++i) hud.Frame();  // warm up: glyphs, buffers
    // Created after the warm-up so that the first frames' allocations are not counted against the
    // steady ones.
    bench::AllocationCounter counter(state);
    for (auto _ : state) hud.Frame();
    state.counters["vertices"] = static_cast<double>(hud.ui.BuildDrawList().Vertices().size());
}
BENCHMARK(BM_UiFrameSteady);

void BM_UiFrameDraggingSlider(benchmark::State& state) {
    Hud hud;
    // The finger goes down before the warm-up frames, so the timed loop sees moves only.
    hud.input.Push({engine::InputEventType::TouchDown, 0, 0, {610, 610}, 0});
    for (int i = 0; i < 3; ++i) hud.Frame();
    float x = 610.0f;
    bench::AllocationCounter counter(state);
    for (auto _ : state) {
        // Climbs by one to 790, then jumps back to 610, so each frame has a move to a new
        // position.
        x = x >= 790.0f ? 610.0f : x + 1.0f;
        hud.input.Push({engine::InputEventType::TouchMove, 0, 0, {x, 610}, 0});
        hud.Frame();
    }
    benchmark::DoNotOptimize(hud.slider->Value());
}
BENCHMARK(BM_UiFrameDraggingSlider);

}  // namespace

BENCHMARK_MAIN();
