#pragma once

#include "Engine/Core/Object.h"

namespace game::factories {

// Tells apart factories of the same product. Compared by identity: factories
// hold `const FactoryId*`, so two assets with one name are still different,
// and two unset ids are equal.
class FactoryId final : public engine::Object {
public:
    explicit FactoryId(std::string assetName) : engine::Object(std::move(assetName)) {}
};

}  // namespace game::factories
