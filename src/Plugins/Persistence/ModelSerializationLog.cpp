/*
 * Passes a serializer's read failures on to the engine log. Awake must find the ModelSerializer on
 * the same object before OnEnable subscribes to it. OnDisable unsubscribes, so failures raised
 * while this component is disabled are not logged.
 */
#include "Plugins/Persistence/ModelSerializationLog.h"

#include "Plugins/Persistence/ModelSerializer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

#include <stdexcept>

namespace game {

void ModelSerializationLog::Awake() {
    _serializer = GetComponent<ModelSerializer>();
    if (_serializer == nullptr) engine::log::Error(Name(), "{} requires IModelSerializer.", Name());
}

void ModelSerializationLog::OnEnable() {
    // Awake has already logged the missing serializer.
    if (_serializer == nullptr) return;
    _onDeserializationError = _serializer->DeserializationError().Subscribe(
        [this](ModelSerializer&, const std::string& error) {
            Log("Cannot not deserialize model because:");
            Log(error);
        },
        this);
}

void ModelSerializationLog::OnDisable() {
    if (_serializer != nullptr) _serializer->DeserializationError().Unsubscribe(_onDeserializationError);
}

void ModelSerializationLog::Log(const std::string& text) const {
    switch (_logLevel) {
        case LogLevel::Default:
            return engine::log::Info(Name(), "{}", text);
        case LogLevel::Warning:
            return engine::log::Warning(Name(), "{}", text);
        case LogLevel::Error:
            return engine::log::Error(Name(), "{}", text);
    }
    // Reached only if _logLevel holds a number outside the enum, such as a 7 cast to it; the three
    // named levels return above.
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter '_logLevel')");
}

}  // namespace game
