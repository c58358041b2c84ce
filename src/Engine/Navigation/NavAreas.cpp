/*
 * Maps area names to the indices that serve as polygon flag bits: the constructor checks the names
 * and stores them behind the built-in entry, and the lookups read that list, which no method
 * changes afterwards.
 */
#include "Engine/Navigation/NavAreas.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace engine {

NavAreas::NavAreas(std::vector<std::string> walkableNames) {
    if (static_cast<int>(walkableNames.size()) >= NavMaxAreas) {
        throw ArgumentOutOfRangeException("walkableNames",
                                          "At most 15 walkable areas fit in the polygon flags.",
                                          std::to_string(walkableNames.size()));
    }
    _names.reserve(walkableNames.size() + 1);
    _names.emplace_back("Not Walkable");
    for (std::string& name : walkableNames) {
        if (name.empty()) throw ArgumentException("Area names cannot be empty.", "walkableNames");
        // Entry 0 is already stored here, so this also refuses "Not Walkable" as a walkable name.
        if (NameToIndex(name) >= 0)
            throw ArgumentException("Area " + name + " is named twice.", "walkableNames");
        _names.push_back(std::move(name));
    }
}

int NavAreas::NameToIndex(std::string_view name) const {
    const auto found = std::find(_names.begin(), _names.end(), name);
    return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

const std::string& NavAreas::IndexToName(int index) const {
    if (index < 0 || index >= Count()) {
        throw ArgumentOutOfRangeException("index", "No area has this index.", std::to_string(index));
    }
    return _names[static_cast<std::size_t>(index)];
}

std::uint32_t NavAreas::AllExcept(std::string_view name) const {
    const int index = NameToIndex(name);
    // Index 3 gives 0xFFFF & ~0x8 = 0xFFF7. The -1 of an unknown name must not reach NavAreaBit,
    // where it would be an invalid shift count.
    return index < 0 ? NavAllAreas : NavAllAreas & ~NavAreaBit(index);
}

}  // namespace engine
