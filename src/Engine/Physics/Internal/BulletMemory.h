#pragma once

#include <cstddef>

namespace engine::detail {

// Bullet allocates and frees small blocks whenever contacts start and end (the compound
// algorithms' child tables, pair caches, manifolds past its pools). Keeping freed blocks on lists
// by size makes a warm world allocate nothing. Installed once, before Bullet allocates anything
// (the first physics scene does it); fresh blocks come from operator new.
void UsePooledBulletMemory();

// What the pool hands to Bullet; exposed for its test.
void* PooledAllocate(std::size_t size);
void PooledFree(void* block);

}  // namespace engine::detail
