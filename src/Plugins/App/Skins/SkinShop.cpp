/*
 * Checks a purchase against ownership, price list and money, then pays and adds the skin to the
 * set; while enabled it also forwards the set's change event to its own listeners. The set and the
 * money counter are looked up in Awake, which must run before the other calls use them.
 */
#include "Plugins/App/Skins/SkinShop.h"

#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Skins/ISkinSet.h"
#include "Plugins/App/Skins/SkinPurchaseConfig.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"

#include <string>

namespace game {

SkinShop::SkinShop(const SkinPurchaseConfig* config) : _config(config) {
    if (config == nullptr) throw engine::ArgumentNullException("config");
}

void SkinShop::Awake() {
    SceneCache::RequireAnywhereCached(this, _skinSet);
    SceneCache::RequireAnywhereCached(this, _moneyCounter);
}

void SkinShop::OnEnable() {
    _onUpdated = _skinSet->Updated().Subscribe([this] { _skinsUpdated.Raise(); }, this);
}

void SkinShop::OnDisable() {
    _skinSet->Updated().Unsubscribe(_onUpdated);
}

const IReadOnlySkinSet& SkinShop::SkinSet() const {
    return *_skinSet;
}

bool SkinShop::TryFindPrice(const AppearanceConfig& skin, std::int64_t& price) const {
    return _config->TryFindPrice(skin, price);
}

SkinShop::PurchaseResult SkinShop::TryPurchase(const AppearanceConfig& skin) {
    if (_skinSet->Contains(skin)) return PurchaseResult::AlreadyOwned;
    std::int64_t price = 0;
    if (!TryFindPrice(skin, price)) return PurchaseResult::NotFound;
    if (price < 0)
        throw engine::ArgumentOutOfRangeException(
            "price", "Specified argument was out of the range of valid values.", std::to_string(price));
    // Exact money is enough: 500 buys a skin priced at 500.
    if (_moneyCounter->CurrentMoney() < price) return PurchaseResult::NotEnoughMoney;
    _moneyCounter->Spend(price);
    // The set reports its change here, so while the shop is enabled SkinsUpdated is raised before
    // Purchased.
    _skinSet->Add(skin);
    _purchased.Raise(skin);
    return PurchaseResult::Success;
}

bool SkinShop::TrySelect(const AppearanceConfig& skin) {
    // Asked first because SetActive may throw for a skin not owned; here that is a plain false.
    if (!_skinSet->Contains(skin)) return false;
    _skinSet->SetActive(skin);
    return true;
}

}  // namespace game
