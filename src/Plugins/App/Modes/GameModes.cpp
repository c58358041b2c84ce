/*
 * Names a mode by its concrete type through a visitor, so even a copy of a mode asset gets the
 * right name.
 */
#include "Plugins/App/Modes/GameModes.h"

namespace game {

const char* GameModes::NameOf(const GameMode& mode) {
    struct NameVisitor : IGameModeVisitor {
        void Visit(const TimerGameMode&) override { name = kTimedName; }
        void Visit(const CreativeViolenceGameMode&) override { name = kCreativeName; }
        const char* name = nullptr;
    } visitor;
    mode.Accept(visitor);
    return visitor.name;
}

}  // namespace game
