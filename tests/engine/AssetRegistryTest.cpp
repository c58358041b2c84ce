/*
 * Writes small JSON files to a temporary content folder, loads them through a registry and checks
 * the assets or the exact error text. Types have to be registered before loading, since each
 * registration ties a C++ type to a display name, a folder and a parse function. Failures in files
 * surface as ContentError, while wrong calls from code surface as argument or invalid-operation
 * exceptions.
 */
#include "Engine/Content/AssetRegistry.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Errors.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using engine::AssetRegistry;
using engine::ContentError;
using engine::ContentReader;

struct Weapon {
    float damage;
};

struct AmmoPickup {
    std::shared_ptr<const Weapon> weapon;
    int amount;
};

// Shared by the fixture and by tests that need a registry of their own, so both parse by the same
// rules.
void RegisterTypes(AssetRegistry& registry) {
    registry.RegisterType<Weapon>("Weapon", "weapons", [](ContentReader& r) {
        return Weapon{r.RequiredFloat("damage", engine::Limits::AtLeast(0))};
    });
    // Asset turns the id in the JSON into a pointer to the loaded Weapon, so a pickup shares the
    // weapon and holds no copy. An omitted amount becomes 10.
    registry.RegisterType<AmmoPickup>("AmmoPickup", "pickups", [](ContentReader& r) {
        return AmmoPickup{r.Asset<Weapon>("weapon"), r.Int("amount", 10)};
    });
}

class AssetRegistryTest : public ::testing::Test {
protected:
    AssetRegistryTest() { RegisterTypes(registry); }

    std::filesystem::path Content() const { return temp.Path() / "content"; }

    // Returns the message so that a test can compare it whole. A load that succeeds gives "no
    // error", which matches no expected message and so fails the comparison. Exceptions other than
    // ContentError pass through to the test.
    std::string LoadError() {
        try {
            registry.LoadAll(Content());
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    TempDirectory temp;
    AssetRegistry registry;
};

TEST_F(AssetRegistryTest, LoadsEveryFileAndSharesAssetsByIdentity) {
    // An id defaults to the file name without its extension, and subfolders add nothing to it:
    // rifles/ak.json becomes "ak". An "id" field replaces the file name, and the .txt file is
    // skipped.
    temp.Write("content/weapons/pistol.json", R"({"damage": 10})");
    temp.Write("content/weapons/rifles/ak.json", R"({"damage": 25})");
    temp.Write("content/weapons/boomstick.json", R"({"id": "shotgun", "damage": 40})");
    temp.Write("content/weapons/notes.txt", "not content");
    temp.Write("content/pickups/pistol_ammo.json", R"({"weapon": "pistol", "amount": 24})");
    registry.LoadAll(Content());

    // Ids come back sorted by name, not in the order the files were written.
    EXPECT_EQ(registry.Ids<Weapon>(), (std::vector<std::string>{"ak", "pistol", "shotgun"}));
    EXPECT_EQ(registry.Get<Weapon>("shotgun")->damage, 40.0f);
    // Compares pointers, not contents: repeated lookups have to hand out the same object.
    EXPECT_EQ(registry.Get<Weapon>("pistol"), registry.Get<Weapon>("pistol"));
    const auto ammo = registry.Get<AmmoPickup>("pistol_ammo");
    EXPECT_EQ(ammo->weapon, registry.Get<Weapon>("pistol"));
    EXPECT_EQ(ammo->amount, 24);
    // The explicit id "shotgun" took the place of the file name, so "boomstick" is unknown. Find
    // answers that with null, where Get throws.
    EXPECT_EQ(registry.Find<Weapon>("boomstick"), nullptr);
}

TEST_F(AssetRegistryTest, DuplicateIdsAreRejectedNamingBothFiles) {
    temp.Write("content/weapons/a.json", R"({"id": "pistol", "damage": 1})");
    temp.Write("content/weapons/pistol.json", R"({"damage": 2})");
    // a.json is read before pistol.json, so the later file gets the blame and the earlier one is
    // named as the owner. No field is named, because the clashing id came from the file name.
    EXPECT_EQ(LoadError(),
              "content/weapons/pistol.json: duplicate Weapon id 'pistol', already defined by "
              "content/weapons/a.json");

    AssetRegistry other;
    other.RegisterType<Weapon>("Weapon", "weapons",
                               [](ContentReader& r) { return Weapon{r.Float("damage", 0)}; });
    // Assets added from code share the id space with those from files. A clash between two Add
    // calls is an ArgumentException, as there is no file to name.
    other.Add("pistol", Weapon{3});
    EXPECT_THROW(other.Add("pistol", Weapon{4}), engine::ArgumentException);
    temp.Write("content/weapons/a.json", R"({"id": "pistol", "damage": 1})");
    try {
        // Both files in the folder now clash with the id added above; a.json is reported because
        // it comes first. Its id is written in the JSON, so this message does name the field.
        other.LoadAll(Content());
        ADD_FAILURE() << "loaded a taken id";
    } catch (const ContentError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "content/weapons/a.json: field 'id': duplicate Weapon id 'pistol', already defined by code");
    }
}

TEST_F(AssetRegistryTest, BadFilesAreReportedByFileAndField) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"weapons/pistol.json", R"({"damage": "lots"})",
         "content/weapons/pistol.json: field 'damage': expected a number"},
        {"weapons/pistol.json", R"({"damage": -5})",
         "content/weapons/pistol.json: field 'damage': must be at least 0, got -5"},
        {"weapons/pistol.json", R"({})", "content/weapons/pistol.json: field 'damage': required but missing"},
        {"weapons/pistol.json", R"({"id": "", "damage": 1})",
         "content/weapons/pistol.json: field 'id': must not be empty"},
        {"weapons/pistol.json", R"({"damage": 1, "range": 5})",
         "content/weapons/pistol.json: field 'range': unknown field"},
        {"pickups/ammo.json", R"({"weapon": "laser"})",
         "content/pickups/ammo.json: field 'weapon': no Weapon with id 'laser'"},
        {"pickups/ammo.json", R"({"amount": 3})",
         "content/pickups/ammo.json: field 'weapon': required but missing"},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and registry; a bad weapon file left from an earlier case
        // would otherwise fail the pickup cases first.
        TempDirectory fresh;
        AssetRegistry local;
        RegisterTypes(local);
        fresh.Write(std::filesystem::path("content") / c.file, c.text);
        try {
            local.LoadAll(fresh.Path() / "content");
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(AssetRegistryTest, ErrorsThrownByGameParseCodeStillNameTheFile) {
    AssetRegistry local;
    // A parser may throw a standard exception that knows nothing of files. LoadAll turns it into a
    // ContentError that puts the path before the original text, with no field part.
    local.RegisterType<Weapon>("Weapon", "weapons", [](ContentReader&) -> Weapon {
        throw std::invalid_argument("tier table must start at 0");
    });
    temp.Write("content/weapons/pistol.json", "{}");
    try {
        local.LoadAll(Content());
        ADD_FAILURE();
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), "content/weapons/pistol.json: tier table must start at 0");
    }
}

TEST_F(AssetRegistryTest, LookupsOfUnknownIdsAndTypesThrow) {
    try {
        registry.Get<Weapon>("laser");
        ADD_FAILURE();
    } catch (const engine::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "No Weapon with id 'laser'.");
        EXPECT_EQ(error.ParamName(), "id");
    }
    // An unregistered type is an error even for Find, which returns null only for unknown ids of
    // registered types.
    EXPECT_THROW(registry.Find<int>("x"), engine::InvalidOperationException);
    // A type can be registered once, even if the second call names another folder.
    EXPECT_THROW(registry.RegisterType<Weapon>("Weapon", "again", [](ContentReader&) { return Weapon{}; }),
                 engine::InvalidOperationException);
    // An empty or missing content folder loads nothing.
    registry.LoadAll(Content());
    EXPECT_TRUE(registry.Ids<Weapon>().empty());
}

}  // namespace
