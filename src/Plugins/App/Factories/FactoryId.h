#pragma once

#include <string>

namespace engine {
class ContentReader;
}

namespace game::factories {

// Tells apart factories of the same product: one asset per id, loaded once.
// Compared by identity: factories hold `const FactoryId*`, so two assets with
// one name are still different, and two unset ids are equal.
class FactoryId {
public:
    explicit FactoryId(std::string assetName) : _name(std::move(assetName)) {}

    // No fields of its own; the asset's id is its name.
    static FactoryId Read(engine::ContentReader& reader);

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

}  // namespace game::factories
