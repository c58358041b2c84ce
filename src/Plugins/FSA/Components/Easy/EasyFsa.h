#pragma once

#include "Plugins/FSA/Components/Easy/EasyStateBase.h"
#include "Plugins/FSA/Components/FsaComponent.h"

namespace game {

// The machine of a character or car, with its states on child objects.
class EasyFsa : public FsaComponent<EasyTriggerRef, EasyStateBase> {
public:
    bool RunOnStart() const { return _runOnStart; }
    void SetRunOnStart(bool runOnStart) { _runOnStart = runOnStart; }

protected:
    void Start() override;

private:
    bool _runOnStart = true;
};

}  // namespace game
