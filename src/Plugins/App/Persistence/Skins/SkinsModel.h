#pragma once

#include <set>
#include <string>

namespace game {

// Skins owned and the one worn. A loaded set replaces the fresh one, so a removed default
// stays removed.
struct SkinsModel {
    static constexpr const char* kTypeName = "SkinsModel";
    static constexpr const char* DefaultSkinId = "default";

    std::string ActiveSkinId = DefaultSkinId;
    std::set<std::string> PurchasedSkinIds = {DefaultSkinId};

    template <class Archive>
    void Fields(Archive& a) {
        a.Field("ActiveSkinId", ActiveSkinId);
        a.Field("PurchasedSkinIds", PurchasedSkinIds);
    }
};

}  // namespace game
