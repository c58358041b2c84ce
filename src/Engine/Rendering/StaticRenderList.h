#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/RenderList.h"

#include <span>

namespace engine {

// Geometry that never moves (the city), built once into a list and drawn every frame while
// this component is enabled; it does not follow its object's transform.
class StaticRenderList : public Behaviour {
public:
    RenderList& List() { return _list; }
    const RenderList& List() const { return _list; }

    static std::span<StaticRenderList* const> Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderList _list;
};

}  // namespace engine
