#pragma once

#include "Plugins/App/Skins/SkinPurchaseConfig.h"

#include <filesystem>

namespace game {

class AppearanceCatalog;

// The skin shop's price list (content/skins/skins.json), over the appearances of the catalog.
// The player's own appearance is the skin everyone starts with.
struct SkinsSettings {
    SkinPurchaseConfig prices;

    // Throws engine::ContentError naming the file and field: an appearance the catalog lacks, one
    // listed twice, a negative price.
    static SkinsSettings Load(const std::filesystem::path& file, const AppearanceCatalog& appearances);
};

}  // namespace game
