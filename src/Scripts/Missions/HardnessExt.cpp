/*
 * Turns a difficulty into its display text or its marker colour. Both switches leave out a default
 * and fall through to one shared throw, which covers numbers cast to the enum.
 */
#include "Scripts/Missions/Hardness.h"

#include "Engine/Core/Errors.h"

namespace game::HardnessExt {
namespace {

// Being noreturn lets the callers end without a return value.
[[noreturn]] void ThrowUnknownHardness(Hardness hardness) {
    throw engine::ArgumentOutOfRangeException("hardness",
                                              "Specified argument was out of the range of valid values.",
                                              std::to_string(static_cast<int>(hardness)));
}

}  // namespace

std::string GetText(Hardness hardness) {
    switch (hardness) {
        case Hardness::Easy:
            return "Easy";
        case Hardness::Normal:
            return "Normal";
        case Hardness::Difficult:
            return "Difficult";
    }
    ThrowUnknownHardness(hardness);
}

std::array<float, 4> GetColor(Hardness hardness) {
    switch (hardness) {
        case Hardness::Easy:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case Hardness::Normal:
            // Channels run from 0 to 1: 235/255 gives 0.92156863 and 4/255 gives 0.015686275.
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case Hardness::Difficult:
            return {1.0f, 0.0f, 0.0f, 1.0f};
    }
    ThrowUnknownHardness(hardness);
}

}  // namespace game::HardnessExt
