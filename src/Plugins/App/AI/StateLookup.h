#pragma once

namespace engine {
class Component;
}

namespace game {

class EasyFsa;
class EasyState;

// The state a per-state component sits under and the machine above that state: validation errors
// when either is missing.
void RequireStateAndFsa(const engine::Component* context, EasyState*& state, EasyFsa*& fsa);

}  // namespace game
