#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace game {

// Stands where a character looks for one of its providers and answers for the provider that
// fills it, or with its own fallback while empty (or once that provider is gone). The player
// carries these so that an upgrade can take over from the designers' constants without being
// the first of its kind on the object.
template <class Provider>
class ProviderSlot : public engine::Component, public Provider {
public:
    // Null empties the slot again.
    void Fill(Provider* provider) { _filled = provider == this ? nullptr : provider; }
    bool IsFilled() const { return _filled.IsAlive(); }

protected:
    const Provider* Filled() const { return _filled.Get(); }

private:
    engine::Handle<Provider> _filled;
};

}  // namespace game
