#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class ModelSerializer;

// Reports every save that could not be read at the level the scene chooses.
class ModelSerializationLog : public engine::Behaviour {
public:
    enum class LogLevel : int { Default = 0, Warning = 1, Error = 2 };

    explicit ModelSerializationLog(LogLevel logLevel = LogLevel::Error) : _logLevel(logLevel) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Log(const std::string& text) const;

    LogLevel _logLevel;
    ModelSerializer* _serializer = nullptr;
    engine::SubscriptionId _onDeserializationError;
};

}  // namespace game
