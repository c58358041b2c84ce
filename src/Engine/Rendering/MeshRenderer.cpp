#include "Engine/Rendering/MeshRenderer.h"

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
}

}  // namespace engine
