#pragma once

#include "Plugins/App/AI/Movement/DestinationProvider.h"
#include "Plugins/App/City/IDistrictConstructee.h"

#include "Engine/Core/Component.h"

#include <glm/vec2.hpp>

namespace engine {
class NavMeshAgent;
}

namespace game {

class Character;
class DangerMemory;
class EasyFsa;
class EasyState;
class Player;
class WalkingArea;

// Answers only while its machine is in the state above it.
class StateDestinationProvider : public engine::Component, public IConditionalDestinationProvider {
public:
    bool TryGetDestination(glm::vec3& destination) override;

protected:
    virtual glm::vec3 GetDestination() = 0;
    void Awake() override;

private:
    EasyState* _state = nullptr;
    EasyFsa* _fsa = nullptr;
};

// Towards the live aggressor; without one, towards the player.
class AggressorStateDestinationProvider : public StateDestinationProvider {
protected:
    glm::vec3 GetDestination() override;
    void Awake() override;

    Character& GetCharacter() const { return *_character; }
    DangerMemory& Memory() const { return *_dangerMemory; }

private:
    Character* _character = nullptr;
    DangerMemory* _dangerMemory = nullptr;
    Player* _player = nullptr;
};

// Away from the live aggressor (any way without one), between distance.x and distance.y metres.
class FarPointStateDestinationProvider final : public StateDestinationProvider {
public:
    explicit FarPointStateDestinationProvider(glm::vec2 distance = {50.0f, 100.0f}) : _distance(distance) {}

protected:
    glm::vec3 GetDestination() override;
    void Awake() override;

private:
    glm::vec2 _distance;
    engine::NavMeshAgent* _agent = nullptr;
    DangerMemory* _dangerMemory = nullptr;
};

// A random walkable point of a walking area: the scene's first until a spawner names the district.
class WalkingAreaRandomStateDestinationProvider final : public StateDestinationProvider,
                                                        public IDistrictConstructee {
public:
    void Construct(District& district) override;
    // An area without points gives nothing, so the next provider is asked.
    bool TryGetDestination(glm::vec3& destination) override;

protected:
    glm::vec3 GetDestination() override;
    void Awake() override;

private:
    WalkingArea* _walkingArea = nullptr;
};

}  // namespace game
