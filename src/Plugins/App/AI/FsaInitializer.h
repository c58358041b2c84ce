#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class EasyFsa;

// Restarts the machine on its object from the initial state whenever the object is switched on
// again (a respawned or re-chosen behaviour). Enable hooks run in attach order, so it must come
// after the machine and its behaviour updater: then their forwarders are back in place and the
// initial state reaches the listeners. Attached before them it is refused when created.
class FsaInitializer : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    EasyFsa* _fsa = nullptr;
};

}  // namespace game
