#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
World& Component::GetWorld() const {
    return _gameObject->GetWorld();
}
const std::string& Component::Name() const {
    return _gameObject->Name();
}
void Component::SetName(std::string name) {
    _gameObject->SetName(std::move(name));
}

}  // namespace engine
