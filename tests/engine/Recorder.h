#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Log.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

// Every hook appends "<object>.<hook>" to a shared journal.
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::vector<std::string>& journal) : _journal(journal) {}

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onEnable;
    bool recordFixedUpdate = false;  // frame deltas add up to physics steps; most tests ignore them

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void FixedUpdate() override {
        if (recordFixedUpdate) Note("FixedUpdate");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook, const std::function<void()>& then = {}) {
        _journal.push_back(Name() + "." + hook);
        if (then) then();
    }
    std::vector<std::string>& _journal;
};

// Collects error lines written while alive.
class ErrorLog {
public:
    ErrorLog() {
        engine::log::SetListener(
            [this](engine::log::Level level, std::string_view context, std::string_view message) {
                if (level == engine::log::Level::Error)
                    lines.push_back(std::string(context) + ": " + std::string(message));
            });
    }
    ~ErrorLog() { engine::log::SetListener({}); }
    std::vector<std::string> lines;
};

// Rethrowing on for one scope (the default for tests that expect no error).
class RethrowScope {
public:
    explicit RethrowScope(bool rethrow) : _previous(engine::RethrowExceptions()) {
        engine::SetRethrowExceptions(rethrow);
    }
    ~RethrowScope() { engine::SetRethrowExceptions(_previous); }

private:
    bool _previous;
};

}  // namespace enginetest
