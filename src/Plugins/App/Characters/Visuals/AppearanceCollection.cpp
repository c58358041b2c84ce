/*
 * Draws one look at random from a named list, and throws on an empty list before an index is
 * drawn.
 */
#include "Plugins/App/Characters/Visuals/AppearanceCollection.h"

#include "Engine/Core/Errors.h"
#include "Engine/Util/Random.h"

namespace game {

const AppearanceConfig& AppearanceCollection::RandomAppearance() const {
    if (_appearances.empty())
        throw engine::InvalidOperationException("Appearance collection '" + _name + "' has no appearances.");
    return *_appearances[engine::Random::Range(0, static_cast<int>(_appearances.size()))];
}

}  // namespace game
