#pragma once

#include "Plugins/App/Characters/Visuals/AppearanceCollection.h"
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AssetRegistry;
class ContentReader;
}  // namespace engine

namespace game {

// The looks of the game and the collections drawn from, as designer data (one file under
// content/appearances). Identifiers are unique across the file; a blank one comes from the name.
class AppearanceCatalog {
public:
    static AppearanceCatalog Read(engine::ContentReader& reader);
    // The catalog of the content folder given; errors name the file under that folder.
    static AppearanceCatalog Load(const std::filesystem::path& contentDir);
    static std::filesystem::path FileIn(const std::filesystem::path& contentDir) {
        return contentDir / "appearances" / "appearances.json";
    }

    const std::vector<std::unique_ptr<AppearanceConfig>>& Appearances() const { return _appearances; }
    const std::vector<AppearanceCollection>& Collections() const { return _collections; }
    // Null when there is none.
    const AppearanceConfig* Find(std::string_view id) const;
    const AppearanceCollection* FindCollection(std::string_view name) const;

private:
    std::vector<std::unique_ptr<AppearanceConfig>> _appearances;
    std::vector<AppearanceCollection> _collections;
};

// Registers the catalog with the content loader ("appearances" folder).
void RegisterAppearanceContent(engine::AssetRegistry& registry);

}  // namespace game
