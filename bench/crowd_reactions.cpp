// People with their behaviour automata in the game scene, at the phone density (50) and at ten
// times it (about 500): the frame while they walk about, the cost per person, then a burst of
// machine-gun fire from the player into the crowd, where every missed round is broadcast on the
// danger bus and every person listening looks at it. The cost of one broadcast per listener
// should stay flat from one density to the other.
//
//   crowd_reactions [--frames F]

#include "support/CountingAllocator.h"
#include "support/Repetitions.h"

#include "Plugins/App/AI/BehaviourCensus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/City/CityPoints.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/ScenePeople.h"
#include "Plugins/App/Shared/VectorExt.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Util/Paths.h"

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr float kCrowdFrame = 1.0f / 60.0f;
constexpr int kCrowdWarmUpFrames = 180;
constexpr int kRoundsEvery = 6;  // frames between two rounds: ten a second, as a machine gun fires
constexpr int kBroadcastRepeats = 200;
constexpr float kEarshot = 40.0f;  // how far the people's content hears gunfire

double CrowdMillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The game's content with another head count: a copy in a folder of its own.
std::filesystem::path ContentWithPeople(int perRound) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("crowd_reactions." + std::to_string(::getpid()) + "." + std::to_string(perRound));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(engine::Paths::ContentDir(), dir, std::filesystem::copy_options::recursive);
    const std::filesystem::path people = dir / "ai" / "people.json";
    nlohmann::json json;
    std::ifstream(people) >> json;
    json["PeopleInScene"] = perRound;
    std::ofstream(people) << json.dump(2);
    return dir;
}

// The scene with `people` walkers: the city has fewer person points than ten times the phone
// density, so further rounds stand a step beside the points of the first.
class CrowdedScene {
public:
    explicit CrowdedScene(int people)
        : _rounds(std::max(1, (people + kPoints - 1) / kPoints)),
          _content(ContentWithPeople((people + _rounds - 1) / _rounds)),
          _runtime(game::GameRuntimeOptions{
              .headless = true, .seed = 1, .contentDir = _content, .agentsPerType = people + 64}) {
        _runtime.RegisterGameScene();
        _runtime.SelectMode("creative");
        _runtime.LoadSceneNow(game::GameRuntime::kGameScene);
        engine::World& world = _runtime.World();
        const game::CityModel city =
            game::GenerateCity(game::LoadCityParameters(_runtime.ContentDir() / "city.json"));
        _people = _runtime.Game().people;
        std::vector<game::PersonPoint*> points;
        world.FindObjectsOfType(points);
        const glm::vec3 start = _runtime.Game().player->GetTransform().Position();
        for (int round = 1; round < _rounds; ++round) {
            for (game::PersonPoint* point : points)
                point->GetTransform().SetPosition(point->GetTransform().Position() +
                                                  glm::vec3(1.2f, 0.0f, 0.6f));
            const auto more = game::PlacePeopleAtPersonPoints(world, _runtime.LoadContent(), city, start);
            _people.insert(_people.end(), more.begin(), more.end());
        }
    }
    ~CrowdedScene() {
        std::error_code ignored;
        std::filesystem::remove_all(_content, ignored);
    }

    void Frame() { _runtime.RunFrame(kCrowdFrame); }
    int People() const { return static_cast<int>(_people.size()); }
    game::BehaviourCensus Census() const { return game::BehaviourCensus::Of(_people); }
    game::GameContent& Content() { return _runtime.LoadContent(); }
    game::Character& Player() { return *_runtime.Game().player; }
    // Those standing within distance of the player, on the ground plane.
    std::vector<game::Character*> PeopleWithin(float distance) const {
        std::vector<game::Character*> near;
        const glm::vec3 player = _runtime.Game().player->WorldPosition();
        for (game::Character* person : _people) {
            if (game::VectorExt::GetSqrDistanceXZ(person->WorldPosition(), player) < distance * distance)
                near.push_back(person);
        }
        return near;
    }

private:
    static constexpr int kPoints = 180;  // of the city's 183, with room to spare
    int _rounds;
    std::filesystem::path _content;
    game::GameRuntime _runtime;
    std::vector<game::Character*> _people;
};

struct CrowdFigures {
    int people = 0;
    double walkingMs = 0, walkingP99 = 0, allocationsPerFrame = 0;
    double burstMs = 0, burstP99 = 0;
    double broadcastNsPerListener = 0;
    std::size_t listeners = 0;
    game::BehaviourCensus after;
    game::BehaviourCensus withinEarshotAfter;  // of those within earshot when the burst began
};

// One missed round, as the player's arsenal reports it.
game::DangerArgs MissedRound(CrowdedScene& scene, const void* gun) {
    game::Character& player = scene.Player();
    return game::DangerArgs(0.0f, game::DamageType::Gun, player.GetTransform().Forward(), &player, gun);
}

CrowdFigures Measure(int people, int frames) {
    CrowdedScene scene(people);
    for (int i = 0; i < kCrowdWarmUpFrames; ++i) scene.Frame();
    CrowdFigures figures;
    figures.people = scene.People();

    std::vector<double> walking;
    const std::uint64_t before = bench::AllocationCount();
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        scene.Frame();
        walking.push_back(CrowdMillisecondsSince(start));
    }
    figures.allocationsPerFrame =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    figures.walkingMs = bench::Percentile(walking, 0.5);
    figures.walkingP99 = bench::Percentile(walking, 0.99);

    // The broadcast alone, repeated on a still crowd: every listener visits it once per round.
    game::DangerEventBus& bus = scene.Content().bus;
    const void* gun = &game::WeaponContent::Get(scene.Content().registry, "machine_gun");
    figures.listeners = bus.Danger().Count();
    std::vector<double> broadcasts;
    for (int i = 0; i < kBroadcastRepeats; ++i) {
        const game::DangerArgs round = MissedRound(scene, gun);
        const auto start = std::chrono::steady_clock::now();
        bus.Broadcast(round);
        broadcasts.push_back(CrowdMillisecondsSince(start) * 1e6 /
                             static_cast<double>(std::max<std::size_t>(1, figures.listeners)));
    }
    figures.broadcastNsPerListener = bench::Percentile(broadcasts, 0.5);

    // The burst as played: a round every few frames while the crowd takes to its heels.
    const std::vector<game::Character*> withinEarshot = scene.PeopleWithin(kEarshot);
    std::vector<double> burst;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (i % kRoundsEvery == 0) bus.Broadcast(MissedRound(scene, gun));
        scene.Frame();
        burst.push_back(CrowdMillisecondsSince(start));
    }
    figures.burstMs = bench::Percentile(burst, 0.5);
    figures.burstP99 = bench::Percentile(burst, 0.99);
    figures.after = scene.Census();
    figures.withinEarshotAfter = game::BehaviourCensus::Of(withinEarshot);
    return figures;
}

int FramesFrom(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (!arg.starts_with("--benchmark"))  // scripts/run-bench hands every program its flags
            throw std::runtime_error("unknown argument " + std::string(arg));
    }
    if (frames < kRoundsEvery) throw std::runtime_error("--frames needs at least a few frames");
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int frames = FramesFrom(argc, argv);
        const CrowdFigures empty = Measure(0, frames);
        std::printf("no people: median %.3f ms\n", empty.walkingMs);
        for (const int people : {50, 500}) {
            const CrowdFigures f = Measure(people, frames);
            const double marginal = 1000.0 * (f.walkingMs - empty.walkingMs) / f.people;
            std::printf(
                "%d people walking: median %.3f ms, p99 %.3f ms, %.2f allocations per frame, %.1f us per "
                "person "
                "over the empty scene\n",
                f.people, f.walkingMs, f.walkingP99, f.allocationsPerFrame, marginal);
            std::printf(
                "  machine-gun burst (a round every %d frames): median %.3f ms, p99 %.3f ms, %.1f us per "
                "person; "
                "one round's broadcast %.1f ns per listener (%zu listeners); after it %d fleeing, %d "
                "fighting\n",
                kRoundsEvery, f.burstMs, f.burstP99, 1000.0 * (f.burstMs - empty.walkingMs) / f.people,
                f.broadcastNsPerListener, f.listeners, f.after.fleeing, f.after.fighting);
            std::printf("  of the %d within %.0f m when it began: %d fleeing, %d fighting\n",
                        f.withinEarshotAfter.count, kEarshot, f.withinEarshotAfter.fleeing,
                        f.withinEarshotAfter.fighting);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crowd_reactions: %s\n", error.what());
        return 1;
    }
    return 0;
}
