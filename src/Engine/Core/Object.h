#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared with every handle to the object; cleared when the object is deleted.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

// Base of everything the engine creates and destroys: scene objects and their components.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // Unique, increasing in creation order.
    std::uint64_t InstanceId() const { return _instanceId; }

    const std::shared_ptr<detail::Liveness>& Liveness() const { return _liveness; }

private:
    std::string _name;
    std::uint64_t _instanceId;
    std::shared_ptr<detail::Liveness> _liveness;
};

}  // namespace engine
