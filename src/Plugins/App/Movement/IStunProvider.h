#pragma once

#include "Plugins/App/Shared/IInitializable.h"

namespace game {

// One reason a character may be stunned; resets with the character.
class IStunProvider : public IInitializable {
public:
    virtual bool IsActive() const = 0;
};

}  // namespace game
