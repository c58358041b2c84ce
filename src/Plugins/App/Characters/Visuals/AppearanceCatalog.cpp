/*
 * Builds the appearance catalog from a content document and answers lookups by id or collection
 * name. Read works in two passes: the appearances first, then the collections, whose ids are
 * resolved to pointers through Find. Each config sits in its own unique_ptr, so those pointers
 * hold while the vector grows and when the catalog is moved. Bad content is reported through the
 * reader's Fail, with the key it concerns.
 */
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"

#include "Engine/Content/AssetRegistry.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentReader.h"
#include "Plugins/App/Characters/Visuals/HumanoidControllers.h"

#include <cstdio>

namespace game {

namespace {

engine::Color ReadColor(engine::ContentReader& reader, std::string_view key, engine::Color fallback) {
    if (!reader.Has(key)) return fallback;
    const std::string text = reader.String(key, "");
    unsigned r = 0, g = 0, b = 0;
    char end = 0;
    // "#a0b0c0" gives 160, 176 and 192. The length test is needed because %2x also accepts a
    // single digit: "#a0b0c" would otherwise pass with a blue of 12. The count must be exactly 3,
    // since a fourth conversion means text was left over.
    if (text.size() != 7 || std::sscanf(text.c_str(), "#%2x%2x%2x%c", &r, &g, &b, &end) != 3)
        reader.Fail(key, "expected a colour like \"#a0b0c0\", got \"" + text + "\"");
    return engine::Color::FromBytes(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b));
}

// Sex comes from the entry around the body object, not from the body itself, and is needed here to
// pick the default hair style.
HumanoidLook ReadLook(engine::ContentReader& reader, Sex sex) {
    HumanoidLook look;
    look.sex = sex;
    look.height = reader.Float("height", look.height, engine::Limits::Between(0.5, 1.5));
    look.girth = reader.Float("girth", look.girth, engine::Limits::Between(0.5, 1.8));
    look.skin = ReadColor(reader, "skin", look.skin);
    look.hair = ReadColor(reader, "hair", look.hair);
    look.top = ReadColor(reader, "top", look.top);
    look.bottom = ReadColor(reader, "bottom", look.bottom);
    look.shoes = ReadColor(reader, "shoes", look.shoes);
    look.accent = ReadColor(reader, "accent", look.accent);
    look.hairStyle =
        reader.Enum<HairStyle>("hairStyle", sex == Sex::Female ? HairStyle::Long : HairStyle::Short,
                               {{"Bald", HairStyle::Bald},
                                {"Short", HairStyle::Short},
                                {"Long", HairStyle::Long},
                                {"Bun", HairStyle::Bun}});
    look.headwear = reader.Enum<Headwear>("headwear", Headwear::None,
                                          {{"None", Headwear::None},
                                           {"Cap", Headwear::Cap},
                                           {"PoliceCap", Headwear::PoliceCap},
                                           {"Beanie", Headwear::Beanie}});
    look.shortSleeves = reader.Bool("shortSleeves", false);
    look.skirt = reader.Bool("skirt", false);
    look.badge = reader.Bool("badge", false);
    return look;
}

}  // namespace

AppearanceCatalog AppearanceCatalog::Read(engine::ContentReader& reader) {
    AppearanceCatalog catalog;
    reader.Array(
        "appearances",
        [&](engine::ContentReader& entry) {
            const std::string name = entry.RequiredString("name");
            const std::string id = entry.String("id", "");
            const std::string animatorName = entry.RequiredString("animator");
            // Resolving the name while reading makes a misspelt controller a content error on its
            // own entry.
            const engine::AnimatorController* animator = HumanoidControllerNamed(animatorName);
            if (!animator) entry.Fail("animator", "unknown animator controller '" + animatorName + "'");
            const Sex sex = entry.RequiredEnum<Sex>("sex", {{"Male", Sex::Male}, {"Female", Sex::Female}});
            HumanoidLook look =
                entry.Object("body", [sex](engine::ContentReader& body) { return ReadLook(body, sex); });
            // The config is built before the duplicate test because only its ID() gives the final
            // identifier, which for a blank id comes from the name.
            auto config = std::make_unique<AppearanceConfig>(name, id, animator, sex, look);
            // Find sees just the entries stored so far, so of two equal ids the later one is
            // reported. The error points at the field the identifier came from: "id" when it is
            // filled in, otherwise "name".
            if (catalog.Find(config->ID()))
                entry.Fail(entry.Has("id") && !id.empty() ? "id" : "name",
                           "duplicate appearance id '" + config->ID() + "'");
            catalog._appearances.push_back(std::move(config));
            // The entry has already been stored in the catalog, and what Array returns is not
            // used.
            return 0;
        },
        engine::CountLimits::AtLeast(1));
    // This has to follow the appearances, since Find can resolve only what is already in the
    // catalog.
    for (auto& [collectionName, ids] : reader.Map("collections", [](engine::ContentReader& members) {
             return members.StringArray("appearances");
         })) {
        std::vector<const AppearanceConfig*> members;
        for (const std::string& id : ids) {
            const AppearanceConfig* config = catalog.Find(id);
            if (!config)
                reader.Fail("collections",
                            "collection '" + collectionName + "' names no appearance '" + id + "'");
            // The order of the list is kept, and an id listed twice becomes two members.
            members.push_back(config);
        }
        // A collection is there to be drawn from, so one without members is refused here.
        if (members.empty()) reader.Fail("collections", "collection '" + collectionName + "' is empty");
        catalog._collections.emplace_back(collectionName, std::move(members));
    }
    return catalog;
}

AppearanceCatalog AppearanceCatalog::Load(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = FileIn(contentDir);
    return engine::ContentDocument::Load(file, file.string()).Read(&AppearanceCatalog::Read);
}

// Compares one by one and returns a pointer the catalog still owns, so it must not outlive the
// catalog.
const AppearanceConfig* AppearanceCatalog::Find(std::string_view id) const {
    for (const auto& appearance : _appearances)
        if (appearance->ID() == id) return appearance.get();
    return nullptr;
}

// The result points into the vector itself, unlike that of Find, so adding a collection could
// leave it dangling.
const AppearanceCollection* AppearanceCatalog::FindCollection(std::string_view name) const {
    for (const auto& collection : _collections)
        if (collection.Name() == name) return &collection;
    return nullptr;
}

// The registry gets the same Read that Load uses, so both routes apply the same checks.
void RegisterAppearanceContent(engine::AssetRegistry& registry) {
    registry.RegisterType<AppearanceCatalog>("appearances", "appearances", &AppearanceCatalog::Read);
}

}  // namespace game
