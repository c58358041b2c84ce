/*
 * Turns a machine's four events into text lines and hands them to a callback, which decides where
 * they go. Start stores the four handles of one round of subscriptions as one entry, and Stop
 * takes back the latest entry. The lambdas call the virtual On methods, so a subclass can change a
 * line. The machine is held by reference and must outlive the logger, whose destructor still
 * unsubscribes from it.
 */
#pragma once

#include "Plugins/FSA/IFsa.h"
#include "Plugins/FSA/Logging/FsaTextForm.h"
#include "Plugins/FSA/Logging/IFsaLogger.h"

#include <fmt/format.h>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game {

using LogAction = std::function<void(const std::string& message)>;

// One line per run, stop, trigger and state change of a machine.
template <typename T>
class FsaLogger : public IFsaLogger {
public:
    using Text = FsaTextForm<T>;

    FsaLogger(IFsa<T>& fsa, LogAction logAction) : _fsa(fsa), _logAction(std::move(logAction)) {}
    // The subscribed lambdas capture this, and a copy would hold the same handles and release them
    // a second time.
    FsaLogger(const FsaLogger&) = delete;
    FsaLogger& operator=(const FsaLogger&) = delete;
    ~FsaLogger() override {
        while (!_subscriptions.empty()) Stop();
    }

    // Each Start subscribes once more and each Stop removes the latest, so an
    // extra Start doubles the lines until it is matched.
    void Start() override {
        // The order here fixes the indexes that Stop uses: ran 0, stopped 1, trigger received 2,
        // state changed 3.
        _subscriptions.push_back({
            _fsa.SubscribeRan([this](IFsa<T>& sender) { OnRan(sender); }),
            _fsa.SubscribeStopped([this](IFsa<T>& sender) { OnStopped(sender); }),
            _fsa.SubscribeTriggerReceived(
                [this](IFsa<T>& sender, const T& trigger) { OnTriggerReceived(sender, trigger); }),
            _fsa.SubscribeStateChanged(
                [this](IFsa<T>& sender, const StateChangeArgs<T>& args) { OnStateChanged(sender, args); }),
        });
    }

    void Stop() override {
        if (_subscriptions.empty()) return;
        // This refers into the vector, so the entry may be popped only after all four handles are
        // used.
        const auto& handles = _subscriptions.back();
        _fsa.UnsubscribeRan(handles[0]);
        _fsa.UnsubscribeStopped(handles[1]);
        _fsa.UnsubscribeTriggerReceived(handles[2]);
        _fsa.UnsubscribeStateChanged(handles[3]);
        _subscriptions.pop_back();
    }

protected:
    virtual void OnRan(IFsa<T>& sender) {
        _logAction(fmt::format("FSA {0} has been ran from state {1}.", Text::Of(sender),
                               Text::Of(sender.InitialState())));
    }
    virtual void OnStopped(IFsa<T>& sender) {
        _logAction(fmt::format("FSA {0} has been stopped.", Text::Of(sender)));
    }
    virtual void OnTriggerReceived(IFsa<T>& sender, const T& trigger) {
        _logAction(fmt::format("FSA {0} has received trigger {1}.", Text::Of(sender), Text::Of(trigger)));
    }
    virtual void OnStateChanged(IFsa<T>& sender, const StateChangeArgs<T>& args) {
        // On the first change of a run OldState is null, so a text form that gives "" leaves
        // nothing between "from" and "to".
        _logAction(fmt::format("State of the FSA {0} has been changed from {1} to {2}.", Text::Of(sender),
                               Text::Of(args.OldState), Text::Of(args.NewState)));
    }

private:
    IFsa<T>& _fsa;
    LogAction _logAction;
    std::vector<std::array<CallbackHandle, 4>> _subscriptions;
};

}  // namespace game
