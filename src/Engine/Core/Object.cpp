/*
 * Gives each object a rising id, starting at 1, and a shared liveness record that handles can
 * still read after its deletion.
 */
#include "Engine/Core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object(std::string name)
    : _name(std::move(name)),
      _instanceId(nextInstanceId++),
      _liveness(std::make_shared<detail::Liveness>()) {}

Object::~Object() {
    _liveness->alive = false;
}

}  // namespace engine
