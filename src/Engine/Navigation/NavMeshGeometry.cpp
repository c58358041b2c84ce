/*
 * Checks that the vertex, triangle and area arrays agree with each other, and throws at the first
 * mismatch.
 */
#include "Engine/Navigation/NavMeshGeometry.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavAreas.h"

#include <string>

namespace engine {

void NavMeshGeometry::Validate() const {
    if (Vertices.size() % 3 != 0)
        throw ArgumentException("Vertices must come in x, y, z triples.", "Vertices");
    // Two triangles, for example, need six indices and two areas.
    if (Triangles.size() != Areas.size() * 3) {
        throw ArgumentException("Every triangle needs three indices and one area.", "Triangles");
    }
    if (Areas.empty()) throw ArgumentException("There are no triangles to bake.", "Triangles");
    for (int index : Triangles) {
        // With four vertices, indices 0 to 3 pass; -1 and 4 throw.
        if (index < 0 || index >= VertexCount()) {
            throw ArgumentOutOfRangeException("Triangles", "A triangle names a missing vertex.",
                                              std::to_string(index));
        }
    }
    for (std::uint8_t area : Areas) {
        // The area is unsigned, so only the upper end needs a test.
        if (area >= NavMaxAreas) {
            throw ArgumentOutOfRangeException("Areas", "Area indices stop at 15.", std::to_string(area));
        }
    }
}

}  // namespace engine
