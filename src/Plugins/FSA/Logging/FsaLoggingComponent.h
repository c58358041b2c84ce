#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Plugins/FSA/Logging/FsaLogger.h"

#include <memory>

namespace game {

// The engine's first-frame hook is also called Start: components implement
// the logger's Start and Stop through this pair, so the two never meet.
class FsaLoggerSwitch : public IFsaLogger {
public:
    void Start() final { StartLogging(); }
    void Stop() final { StopLogging(); }

protected:
    virtual void StartLogging() = 0;
    virtual void StopLogging() = 0;
};

// Logs a machine of the scene while enabled.
template <typename TTrigger, typename TFsa>
class FsaLoggingComponent : public engine::Behaviour, public FsaLoggerSwitch {
public:
    void SetFsa(TFsa* fsa) { _fsa = fsa; }

protected:
    virtual void Log(const std::string& message) {
        if (Enabled()) engine::log::Info(Name(), "{}", message);
    }

    void Awake() override {
        TFsa* fsa = _fsa.Get();
        if (fsa == nullptr) {
            engine::log::Error(Name(), "FSA was not set in the inspector.");
            return;
        }
        _logger = std::make_unique<FsaLogger<TTrigger>>(*fsa, [this](const std::string& message) { Log(message); });
        OnAwaken();
    }
    void OnEnable() override {
        StartLogging();
        OnEnabled();
    }
    void OnDisable() override {
        StopLogging();
        OnDisabled();
    }

    void StartLogging() override {
        if (_logger) _logger->Start();
    }
    void StopLogging() override {
        if (_logger) _logger->Stop();
    }

    virtual void OnAwaken() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

private:
    engine::Handle<TFsa> _fsa;
    std::unique_ptr<FsaLogger<TTrigger>> _logger;
};

}  // namespace game
