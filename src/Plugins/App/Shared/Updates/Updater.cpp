/*
 * Passes the engine's callbacks on to listeners found under a root object. Awake fills one list
 * per phase, and each callback walks its own list through Dispatch. The root must be set before
 * Awake; setting it later changes nothing.
 */
#include "Plugins/App/Shared/Updates/Updater.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"

namespace game {
namespace {

template <class Listener>
void Gather(const engine::GameObject& root, std::vector<engine::Handle<Listener>>& out) {
    std::vector<Listener*> found;
    root.GetComponentsInChildren(found);
    // Replaces the old content and turns the raw pointers into handles.
    out.assign(found.begin(), found.end());
}

template <class Listener, class Call>
void Dispatch(const std::vector<engine::Handle<Listener>>& listeners, Call call) {
    for (const auto& listener : listeners) {
        // Resolved right before the call, so a listener that is gone by its turn is skipped.
        if (Listener* alive = listener.Get()) call(*alive);
    }
}

}  // namespace

void Updater::Awake() {
    engine::Transform* root = _root.Get();
    if (root == nullptr) throw engine::ArgumentNullException("_root");
    Gather(root->GetGameObject(), _listeners);
    Gather(root->GetGameObject(), _fixedListeners);
    Gather(root->GetGameObject(), _lateListeners);
}

void Updater::Update() {
    Dispatch(_listeners, [](IUpdatable& listener) { listener.OnUpdate(); });
}

void Updater::FixedUpdate() {
    Dispatch(_fixedListeners, [](IFixedUpdatable& listener) { listener.OnFixedUpdate(); });
}

void Updater::LateUpdate() {
    Dispatch(_lateListeners, [](ILateUpdatable& listener) { listener.OnLateUpdate(); });
}

}  // namespace game
