#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Stored bytes that do not make a model: damaged, truncated, of another type or another key.
class SerializationError : public std::runtime_error {
public:
    explicit SerializationError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace game
