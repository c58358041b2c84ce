#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Guard.h"
#include "Engine/Rendering/IVisibilityListener.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace engine {
namespace {

std::vector<MeshRenderer*>& ActiveList() {
    static std::vector<MeshRenderer*> list;
    return list;
}

}  // namespace

void MeshRenderer::SetOffset(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    _offset = glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

std::span<MeshRenderer* const> MeshRenderer::Active() {
    return ActiveList();
}

void MeshRenderer::OnEnable() {
    auto& list = ActiveList();
    _activeIndex = list.size();
    list.push_back(this);
}

void MeshRenderer::OnDisable() {
    // Swap with the last so leaving costs the same however many renderers there are.
    auto& list = ActiveList();
    MeshRenderer* last = list.back();
    list[_activeIndex] = last;
    last->_activeIndex = _activeIndex;
    list.pop_back();

    // A dying object's listeners go with it: nobody to tell.
    if (GetGameObject().IsDestroying())
        _visible = false;
    else
        SetVisible(false);
}

void MeshRenderer::SetVisible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    // By index: a listener may add components to the object while it is told.
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.IsCreated()) continue;
        auto* listener = dynamic_cast<IVisibilityListener*>(&component);
        if (listener == nullptr) continue;
        Guarded(&component, [&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
    }
}

}  // namespace engine
