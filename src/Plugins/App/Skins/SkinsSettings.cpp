/*
 * Turns a content document into a price list, resolving each entry's appearance id to the
 * catalog's own object and failing on a bad entry as it is read. Repeats are looked for once the
 * whole array is in. The prices hold pointers into the catalog, so it must outlive them.
 */
#include "Plugins/App/Skins/SkinsSettings.h"

#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"

#include "Engine/Content/ContentDocument.h"

#include <algorithm>

namespace game {

SkinsSettings SkinsSettings::Load(const std::filesystem::path& file, const AppearanceCatalog& appearances) {
    return engine::ContentDocument::Load(file, file.string()).Read([&](engine::ContentReader& r) {
        std::vector<SkinPurchaseConfig::SkinPrice> prices =
            r.Array("Prices", [&](engine::ContentReader& entry) {
                const std::string id = entry.RequiredString("Appearance");
                const AppearanceConfig* look = appearances.Find(id);
                if (look == nullptr) entry.Fail("Appearance", "no appearance '" + id + "'");
                return SkinPurchaseConfig::SkinPrice{
                    look, entry.RequiredInt64("Price", engine::Limits::AtLeast(0))};
            });
        // Only the first entry of a skin would ever be read.
        for (auto it = prices.begin(); it != prices.end(); ++it) {
            // Each entry is compared with those before it, by pointer: in A, B, A the third fails,
            // and the first has nothing to match.
            if (std::any_of(prices.begin(), it,
                            [&](const auto& p) { return p.Appearance == it->Appearance; }))
                r.Fail("Prices", "'" + it->Appearance->ID() + "' is priced twice");
        }
        return SkinsSettings{SkinPurchaseConfig(std::move(prices))};
    });
}

}  // namespace game
