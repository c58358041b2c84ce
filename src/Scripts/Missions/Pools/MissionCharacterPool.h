#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class Character;

// People a mission takes for a run and gives back, switched off in between, instead of making
// and destroying them each time. Each hand-out has its own generation, so giving back a person
// who was already given back, or handed out again since, does nothing.
class MissionCharacterPool final : public engine::Component {
public:
    using Builder = std::function<engine::GameObject&(engine::World&)>;

    struct Lease {
        Character* character = nullptr;
        std::uint64_t generation = 0;
    };

    // build makes one person, switched on, with a Character at its root.
    explicit MissionCharacterPool(Builder build) : _build(std::move(build)) {}

    // A person at the place, started over (every IInitializable under him) and switched on.
    Lease Get(glm::vec3 position, glm::quat rotation);
    // Switches the person off for the next Get, unless that lease is no longer the current one.
    void Despawn(const Lease& lease);
    // The lease is the person's current hand-out.
    bool IsCurrent(const Lease& lease) const;
    // How many people are out and how many wait; each person is in exactly one of them.
    std::size_t OutCount() const;
    std::size_t WaitingCount() const { return _waiting.size(); }

private:
    struct Entry {
        engine::Handle<Character> character;
        std::uint64_t generation = 0;
        bool out = false;
    };

    Entry* Find(const Character* character);
    const Entry* Find(const Character* character) const;

    Builder _build;
    std::vector<Entry> _entries;
    std::vector<std::size_t> _waiting;
    std::uint64_t _lastGeneration = 0;
};

}  // namespace game
