#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <cstdint>

namespace game {

class AppearanceConfig;
class IReadOnlySkinSet;
class ISkinSet;
class PersistentMoneyCounter;
class SkinPurchaseConfig;

// Sells skins from the price list into the scene's skin set, and puts on owned ones. Buying does
// not put a skin on. The set is kept across scenes; the shop is the scene's.
class SkinShop final : public engine::Behaviour {
public:
    enum class PurchaseResult : std::int32_t {
        Success = 0,
        NotFound = 1,
        NotEnoughMoney = 2,
        AlreadyOwned = 3
    };
    using PurchasedEvent = engine::Event<const AppearanceConfig&>;
    using SkinsUpdatedEvent = engine::Event<>;

    explicit SkinShop(const SkinPurchaseConfig* config);

    const IReadOnlySkinSet& SkinSet() const;
    const SkinPurchaseConfig& Config() const { return *_config; }
    bool TryFindPrice(const AppearanceConfig& skin, std::int64_t& price) const;
    // A negative price is designer data gone wrong: it throws for "price" before anything changes.
    PurchaseResult TryPurchase(const AppearanceConfig& skin);
    bool TrySelect(const AppearanceConfig& skin);

    PurchasedEvent& Purchased() { return _purchased; }
    SkinsUpdatedEvent& SkinsUpdated() { return _skinsUpdated; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const SkinPurchaseConfig* _config;
    PurchasedEvent _purchased;
    SkinsUpdatedEvent _skinsUpdated;
    ISkinSet* _skinSet = nullptr;
    PersistentMoneyCounter* _moneyCounter = nullptr;
    engine::SubscriptionId _onUpdated;
};

}  // namespace game
