#pragma once

namespace engine {

// Told when a MeshRenderer on the same object comes into or goes out of the drawn camera's view,
// once per change. Sent to disabled behaviours too, so one switched back on knows where it stands.
// Headless worlds draw nothing and never send these.
class IVisibilityListener {
public:
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;

protected:
    ~IVisibilityListener() = default;
};

}  // namespace engine
