#pragma once

#include "Plugins/FSA/EditorUtils/FsaDiagram.h"

#include <string_view>

namespace game {

// What the debug overlay finds on the selected object and below it: an automaton it can draw
// and drive. Any component implementing this shows up; nothing needs registering elsewhere.
class IFsaVisualizer {
public:
    virtual ~IFsaVisualizer() = default;

    // False when switched off or there is nothing to show.
    virtual bool Describe(FsaDiagram& diagram) const = 0;
    // Hands the automaton the trigger of that name, as named in its diagram; false when it has
    // no such trigger or cannot take one now (not running, not a way out of the current state).
    virtual bool FireTrigger(std::string_view trigger) = 0;
};

}  // namespace game
