#pragma once

namespace game {

// How much health a medkit gives back.
class MedkitConfig {
public:
    MedkitConfig() = default;
    explicit MedkitConfig(int hpCount) : _hpCount(hpCount) {}

    int HpCount() const { return _hpCount; }

private:
    int _hpCount = 1;
};

}  // namespace game
