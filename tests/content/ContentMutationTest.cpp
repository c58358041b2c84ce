#include "ContentCopy.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Loader/GameCity.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Vehicles/Car.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// One spoilt value: the file, where in it, what was done, and the file's new text.
struct Mutation {
    std::string file;
    std::string description;
    std::string text;
    // Numbers the loader takes can still break the simulation: those are played.
    bool play = false;
};

// Every designer value replaced in turn by the mistakes a designer or a corrupt file makes:
// wrong types, the huge, the negative, zero, numbers beyond double range, empty strings and
// arrays, unknown ids, duplicated elements, missing and unknown fields.
void Mutate(const std::string& file, const json& root, const json& value, const json::json_pointer& at,
            std::vector<Mutation>& out) {
    const auto with = [&](const std::string& what, const json& replacement, bool play = false) {
        json copy = root;
        copy[at] = replacement;
        out.push_back({file, at.to_string() + " " + what, copy.dump(), play});
    };
    if (value.is_number()) {
        with("as text", "12");
        with("huge", 1e38, true);
        with("negative", -1e9, true);
        with("zero", 0, true);
        with("a whole number too large", 4294967296LL, true);
        // JSON has no NaN; a number past double range is the nearest a file gets.
        json copy = root;
        copy[at] = 123456789;
        std::string text = copy.dump();
        text.replace(text.find("123456789"), 9, "1e400");
        out.push_back({file, at.to_string() + " beyond double range", text});
    } else if (value.is_string()) {
        with("as a number", 5);
        with("empty", "");
        with("an unknown id", "no_such_id");
    } else if (value.is_boolean()) {
        with("as text", "yes");
    } else if (value.is_array()) {
        with("empty", json::array());
        with("as an object", json::object());
        if (!value.empty()) {
            json twice = value;
            twice.push_back(value.front());
            with("with its first element twice", twice);
        }
        for (std::size_t i = 0; i < value.size(); ++i) Mutate(file, root, value[i], at / i, out);
    } else if (value.is_object()) {
        with("as an array", json::array());
        json extra = value;
        extra["Unknown"] = 1;
        with("with an unknown field", extra);
        for (const auto& [key, member] : value.items()) {
            json without = root;
            without[at].erase(key);
            out.push_back({file, (at / key).to_string() + " missing", without.dump()});
            Mutate(file, root, member, at / key, out);
        }
    }
}

std::vector<std::string> ContentFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MM_CONTENT_DIR))
        if (entry.path().extension() == ".json")
            files.push_back(std::filesystem::relative(entry.path(), MM_CONTENT_DIR).string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Mutation> MutationsOf(const std::string& file) {
    std::vector<Mutation> mutations;
    const json root = json::parse(*engine::ReadFile(std::filesystem::path(MM_CONTENT_DIR) / file));
    Mutate(file, root, root, json::json_pointer(), mutations);
    return mutations;
}

// A file or folder that exists in dir. Files read through the asset registry are named from the
// folder's own name down ("content/weapons/pistol.json").
bool NamesAFileOf(const std::string& named, const std::filesystem::path& dir) {
    const std::filesystem::path path =
        named.starts_with("/") ? std::filesystem::path(named) : dir.parent_path() / named;
    return path.string().starts_with(dir.string() + "/") && std::filesystem::exists(path);
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Runs the game on the content folder for a second; "" when all stays sane.
std::string PlayBriefly(const std::filesystem::path& dir, const std::filesystem::path& navMeshCache) {
    game::GameRuntime runtime{{.headless = true, .seed = 0, .contentDir = dir, .navMeshCache = navMeshCache}};
    runtime.RegisterGameScene();
    runtime.SelectMode("creative");
    runtime.LoadSceneNow(game::GameRuntime::kGameScene);
    for (int frame = 0; frame < 60; ++frame) runtime.RunFrame(1.0f / 60.0f);
    const game::GameScene& scene = runtime.Game();
    if (!Finite(scene.player->GetTransform().Position())) return "the player's position is not finite";
    for (const game::Car* car : scene.parkedCars)
        if (!Finite(car->GetTransform().Position())) return "a car's position is not finite";
    return "";
}

class ContentMutation : public testing::TestWithParam<std::string> {};

// Each mutation of the file loads to an error naming a file, or plays sanely: never a crash,
// another kind of error, or a NaN.
TEST_P(ContentMutation, EveryBadValueIsAClearErrorOrPlaysSanely) {
    const std::vector<Mutation> mutations = MutationsOf(GetParam());
    ASSERT_GT(mutations.size(), 20u);
    ContentCopy copy;
    const std::filesystem::path navMeshCache = copy.dir.string() + "-navmeshes";
    // Errors in a scene's preparation and build reach the test rather than the log.
    engine::World::SetRethrowExceptions(true);
    int refused = 0;
    int loaded = 0;
    int played = 0;
    engine::World world{engine::WorldOptions{.headless = true}};
    engine::PhysicsWorld physics{world};
    for (const Mutation& m : mutations) {
        SCOPED_TRACE(m.file + " " + m.description);
        const std::string original = copy.Read(m.file);
        copy.Write(m.file, m.text);
        try {
            if (m.play) {
                EXPECT_EQ(PlayBriefly(copy.dir, navMeshCache), "");
                ++played;
            } else {
                game::GameContent content(copy.dir);
                game::GameCity city(copy.dir, physics, navMeshCache);
                ++loaded;
            }
        } catch (const engine::ContentError& error) {
            // The spoilt file, or the one whose reference it broke, in the folder given.
            EXPECT_TRUE(NamesAFileOf(error.File(), copy.dir)) << error.what();
            EXPECT_EQ(std::string(error.what()).rfind(error.File(), 0), 0u) << error.what();
            ++refused;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "not a content error: " << error.what();
        }
        engine::Physics::ResetLayers();
        copy.Write(m.file, original);
    }
    engine::World::SetRethrowExceptions(false);
    std::cout << GetParam() << ": " << mutations.size() << " mutations, " << refused << " refused, " << loaded
              << " loaded, " << played << " played\n";
}

INSTANTIATE_TEST_SUITE_P(EveryFile, ContentMutation, testing::ValuesIn(ContentFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
