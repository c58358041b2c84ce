#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentReader;
}

namespace game {

// One weapon kind: per-level tables read with a clamped level, so levels past the end repeat the
// last row. Shared by every character and compared by identity.
class WeaponConfig {
public:
    WeaponConfig() = default;
    virtual ~WeaponConfig() = default;

    // Reads the fields shared by every kind; a blank id takes the asset's name.
    static WeaponConfig Read(engine::ContentReader& reader);
    // The id an asset gets when none is given: its name, lower-cased and trimmed.
    static std::string DefaultId(std::string_view assetName);

    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
    int LevelLimit() const { return static_cast<int>(_prices.size()) - 1; }

    int GetPrice(int level) const;
    float GetDamage(int level) const;
    float GetCooldown(int level) const;
    float GetMaxDistance(int level) const;
    float GetDisplayedFirerate(int level) const;

    // Designer data set by code (tests, templates).
    void SetId(std::string id) { _id = std::move(id); }
    void SetIcon(std::string icon) { _icon = std::move(icon); }
    void SetPrices(std::vector<int> prices) { _prices = std::move(prices); }
    void SetDamage(std::vector<float> damage) { _damage = std::move(damage); }
    void SetCooldown(std::vector<float> cooldown) { _cooldown = std::move(cooldown); }
    void SetMaxDistance(std::vector<float> maxDistance) { _maxDistance = std::move(maxDistance); }
    void SetDisplayedFirerate(std::vector<float> rate) { _displayedFirerate = std::move(rate); }

protected:
    void ReadShared(engine::ContentReader& reader);

private:
    std::string _id;
    std::string _icon;
    std::vector<int> _prices{0};
    std::vector<float> _damage{10.0f};
    std::vector<float> _cooldown{1.0f};
    std::vector<float> _maxDistance{1.0f};
    std::vector<float> _displayedFirerate{100.0f};
};

}  // namespace game
