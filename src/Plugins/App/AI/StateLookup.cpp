/*
 * Finds a component's state above it, then the machine above that state; the second search starts
 * from the state, so the order cannot be swapped.
 */
#include "Plugins/App/AI/StateLookup.h"

#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void RequireStateAndFsa(const engine::Component* context, EasyState*& state, EasyFsa*& fsa) {
    ValidationExtensions::RequireInParent(context, state);
    ValidationExtensions::RequireInParent(state, fsa);
}

}  // namespace game
