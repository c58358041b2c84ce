#pragma once

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <cstddef>

namespace game {

class CollectionExt {
public:
    // The element at index clamped into the list: per-level tables repeat their last row.
    template <class List>
    static const auto& GetClosestTo(const List& list, int index) {
        if (list.size() == 0)
            throw engine::ArgumentException("List has to contain at least one element.", "list");
        const int last = static_cast<int>(list.size()) - 1;
        return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }
};

}  // namespace game
