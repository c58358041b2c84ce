#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Transform.h"
#include "Plugins/App/Shared/Updates/IFixedUpdatable.h"
#include "Plugins/App/Shared/Updates/ILateUpdatable.h"
#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include <vector>

namespace game {

// One engine callback for a whole entity: gathers the listeners under _root once, when created,
// and calls them every frame, physics step and late phase while it is itself enabled and active.
// The lists are never refreshed, and the listeners' own enabled flags are not looked at.
class Updater : public engine::Behaviour {
public:
    explicit Updater(engine::Transform* root = nullptr) : _root(root) {}
    void SetRoot(engine::Transform* root) { _root = root; }

    std::size_t ListenerCount() const { return _listeners.size(); }
    std::size_t FixedListenerCount() const { return _fixedListeners.size(); }
    std::size_t LateListenerCount() const { return _lateListeners.size(); }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Transform> _root;
    // Handles: a listener destroyed later is skipped rather than called.
    std::vector<engine::Handle<IUpdatable>> _listeners;
    std::vector<engine::Handle<IFixedUpdatable>> _fixedListeners;
    std::vector<engine::Handle<ILateUpdatable>> _lateListeners;
};

}  // namespace game
