#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Area 0 is the built-in "Not Walkable": surfaces with it get no mesh. Named
// areas take indices 1..15; a polygon of area i carries the flag 1 << i, so an
// area mask is a plain bit set over area indices.
constexpr int NavMaxAreas = 16;
constexpr int NavNotWalkableArea = 0;
constexpr std::uint32_t NavAllAreas = 0xFFFFu;

constexpr std::uint32_t NavAreaBit(int area) {
    return 1u << static_cast<unsigned>(area);
}

class NavAreas {
public:
    // Names of the walkable areas in index order, starting at index 1.
    explicit NavAreas(std::vector<std::string> walkableNames);

    // Index of the named area, or -1 when there is none.
    int NameToIndex(std::string_view name) const;
    const std::string& IndexToName(int index) const;
    int Count() const { return static_cast<int>(_names.size()); }
    // Every area except the named one (unknown names exclude nothing).
    std::uint32_t AllExcept(std::string_view name) const;

private:
    std::vector<std::string> _names;  // [0] is "Not Walkable"
};

}  // namespace engine
