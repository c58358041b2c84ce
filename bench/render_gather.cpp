/*
 * Sets up a world of six-part capsule people and a render list of a generated city, then times a
 * repeated frame of gathering, batching and visibility updates. The city's list is built once and
 * added to the batch every frame, while the people are gathered afresh. The lists, the seen flags
 * and the batcher live outside the frame, so their storage carries over from one frame to the
 * next.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/InstanceBatcher.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderSubsystem.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Visuals/CityVisuals.h"

#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The CPU side of a rendered frame: gather the scene's renderers (people of six parts each),
// cull and group them together with the static city, then hand each renderer its cull result.
// No GL.
void BM_GatherAndBatch(benchmark::State& state) {
    const auto people = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < people; ++i) {
        auto& person = world.CreateGameObject("Person");
        // Rows of 40 people, 3 units apart: person 45 stands at x 15, z 3.
        person.GetTransform().SetPosition({float(i % 40) * 3.0f, 0.0f, float(i / 40) * 3.0f});
        for (int part = 0; part < 6; ++part) {
            auto& limb = world.CreateGameObject("Part", &person.GetTransform());
            limb.GetTransform().SetLocalPosition({0.0f, 0.3f * float(part), 0.0f});
            limb.AddComponent<engine::MeshRenderer>(engine::MeshKind::Capsule,
                                                    engine::Color{0.8f, 0.6f, 0.5f, 1});
        }
    }
    const game::CityModel city = game::GenerateCity(game::CityParameters{});
    engine::RenderList statics;
    game::BuildCityRenderList(city, game::CityPalette{}, statics);

    engine::CameraView view;
    view.position = city.Bounds.Center() + glm::vec3(0, 30, -150);
    // Tips the +z axis 15 degrees down, towards the city from a camera 30 above and 150 behind its
    // centre.
    view.rotation = glm::angleAxis(glm::radians(15.0f), glm::vec3(1, 0, 0));
    engine::RenderList dynamic;
    std::vector<engine::MeshRenderer*> sources;
    std::vector<std::uint8_t> seen;
    engine::InstanceBatcher batcher;
    auto frame = [&] {
        engine::RenderSubsystem::Gather(world, dynamic, sources);
        // One flag per gathered renderer, cleared so that nothing seen in the last frame still
        // counts.
        seen.assign(sources.size(), 0);
        batcher.Begin(view);
        batcher.Add(statics);
        batcher.Add(dynamic, seen);
        engine::RenderSubsystem::UpdateVisibility(sources, seen);
        benchmark::DoNotOptimize(batcher.VisibleCount());
    };
    frame();  // warm-up: lists and groups reach their size
    state.counters["renderers"] = double(people * 6);
    // Needs the frame above: before it the flags are empty.
    state.counters["seen_renderers"] = double(std::count(seen.begin(), seen.end(), std::uint8_t{1}));
    state.counters["static_items"] = double(statics.Size());
    state.counters["groups"] = batcher.NonEmptyGroupCount();
    // Created after the warm-up, so first-time growth stays out of the count.
    bench::AllocationCounter counter(state);
    for (auto _ : state) frame();
}

}  // namespace

BENCHMARK(BM_GatherAndBatch)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
