#pragma once

#include "Plugins/Persistence/IModelContainer.h"
#include "Plugins/Persistence/ModelSerializer.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

#include <exception>
#include <optional>

namespace game {

enum class WriteIntervalType : int { Frames = 0, Seconds = 1 };

// Owns one model: loads it from the serializer beside it at first use and writes it back in
// the late phase at most once per interval, and at once when the application pauses, quits or
// the container is disabled. Without a working serializer it serves the model from memory and
// the game goes on. A write that fails stays scheduled and is tried again after the interval.
template <class T>
class PersistentModelContainer : public engine::Behaviour, public IModelContainer<T> {
public:
    explicit PersistentModelContainer(WriteIntervalType intervalType = WriteIntervalType::Frames,
                                      float intervalSize = 1.0f)
        : _writeIntervalType(intervalType), _intervalSize(intervalSize) {}

    // Raised right before every write, so listeners can copy their latest values in.
    engine::Event<>& Saving() { return _saving; }

    T& Model() override {
        if (!_cachedModel) Load();
        return *_cachedModel;
    }
    void SetModel(T model) override { _cachedModel = std::move(model); }
    void SaveChanges() override { _saveScheduled = true; }

    bool SaveScheduled() const { return _saveScheduled; }
    bool HasStorage() const { return _serializer != nullptr && _serializer->IsSetUp(); }

protected:
    void Awake() override { FindSerializer(); }
    void OnEnable() override {
        // Enabled again after a clean-up: the serializer is still there, so keep saving.
        if (_cleanedUp) FindSerializer();
        _cleanedUp = false;
    }
    void OnDisable() override { CleanUp(); }
    void OnApplicationQuit() override { CleanUp(); }
    void OnApplicationPause(bool paused) override {
        if (paused && _serializer != nullptr) Write();
    }
    void LateUpdate() override {
        ++_framesSinceLastWrite;
        _secondsSinceLastWrite += GetWorld().GetTime().UnscaledDeltaTime();
        if (ShouldWrite()) Write();
    }

private:
    bool ShouldWrite() const {
        if (!_saveScheduled) return false;
        if (_writeIntervalType == WriteIntervalType::Seconds) return _secondsSinceLastWrite >= _intervalSize;
        return _intervalSize <= static_cast<float>(_framesSinceLastWrite);
    }

    void FindSerializer() {
        _serializer = GetComponent<ModelSerializer>();
        if (_serializer == nullptr) {
            engine::log::Error(Name(), "{} requires a {}.", Name(), "game::ModelSerializer");
            return;
        }
        _serializer->SetUp(T::kTypeName);
        if (!_serializer->IsSetUp()) {
            engine::log::Error(Name(), "keeps its {} in memory only: its serializer could not be set up",
                               T::kTypeName);
        }
    }

    void Load() {
        if (HasStorage()) {
            if (std::optional<T> stored = _serializer->TryDeserialize<T>()) {
                _cachedModel = std::move(stored);
                return;
            }
        }
        _cachedModel.emplace();
        if (HasStorage()) Write();
    }

    void Write() {
        _saving.Raise();
        _saveScheduled = false;
        _secondsSinceLastWrite = 0.0f;
        _framesSinceLastWrite = 0;
        if (!_cachedModel || !HasStorage()) return;
        try {
            _serializer->Serialize(*_cachedModel);
        } catch (const std::exception& error) {
            _saveScheduled = true;
            engine::log::Error(Name(), "could not save {} (will try again): {}",
                               _serializer->FullPath().string(), error.what());
        }
    }

    void CleanUp() {
        if (_serializer == nullptr) return;
        Write();
        _serializer = nullptr;
        _cleanedUp = true;
    }

    WriteIntervalType _writeIntervalType;
    float _intervalSize;
    engine::Event<> _saving;
    ModelSerializer* _serializer = nullptr;
    std::optional<T> _cachedModel;
    bool _saveScheduled = false;
    bool _cleanedUp = false;
    float _secondsSinceLastWrite = 0.0f;
    int _framesSinceLastWrite = 0;
};

}  // namespace game
