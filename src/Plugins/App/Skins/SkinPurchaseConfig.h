#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class AppearanceConfig;

// What each skin costs in the shop; a skin not listed is not for sale.
class SkinPurchaseConfig {
public:
    struct SkinPrice {
        const AppearanceConfig* Appearance = nullptr;
        std::int64_t Price = 0;
    };

    SkinPurchaseConfig() = default;
    explicit SkinPurchaseConfig(std::vector<SkinPrice> skinPrices) : _skinPrices(std::move(skinPrices)) {}

    const std::vector<SkinPrice>& SkinPrices() const { return _skinPrices; }
    // The first entry for that very appearance.
    bool TryFindPrice(const AppearanceConfig& appearance, std::int64_t& price) const {
        for (const SkinPrice& entry : _skinPrices) {
            if (entry.Appearance != &appearance) continue;
            price = entry.Price;
            return true;
        }
        price = 0;
        return false;
    }

private:
    std::vector<SkinPrice> _skinPrices;
};

}  // namespace game
