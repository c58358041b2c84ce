// The renderer's debug labels on the CPU: measure each, add its backing box and its text to the
// screen batch, as a frame with many labelled objects does. No GL. Allocates nothing once the
// batch has grown and the glyphs are rasterised.
#include "Engine/Rendering/Batch2D.h"
#include "Engine/Rendering/Font.h"
#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> kLabels{"Police car 12", "Pedestrian → crossing",
                                                  "Crowd: 48 agents", "Straße café"};

void BM_DebugLabels(benchmark::State& state) {
    const auto labels = static_cast<int>(state.range(0));
    const auto font = engine::Font::Default();
    constexpr int kPixels = 16;
    engine::SizedFont& sized = font->AtSize(kPixels);
    engine::Batch2D batch;
    auto frame = [&] {
        batch.Clear();
        for (int i = 0; i < labels; ++i) {
            const std::string_view text = kLabels[static_cast<std::size_t>(i) % kLabels.size()];
            const glm::vec2 extent = font->Measure(text, kPixels);
            const glm::vec2 at{float(i % 8) * 150.0f, float(i / 8) * 24.0f};
            batch.AddRect({at - glm::vec2(3, 2), at + extent + glm::vec2(3, 2)}, {0, 0, 0, 0.55f});
            batch.AddText(sized, at, text, {1, 1, 1, 1});
        }
        benchmark::DoNotOptimize(batch.Vertices().data());
    };
    frame();  // warm-up: glyphs and buffers
    bench::AllocationCounter counter(state);
    for (auto _ : state) frame();
    state.counters["vertices"] = static_cast<double>(batch.Vertices().size());
}
BENCHMARK(BM_DebugLabels)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
