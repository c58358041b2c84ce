# A cold build has to fit a small CI machine: libraries and tests compile in batches (each header
# is parsed once per batch, not once per file) and the outside headers nearly every file reads are
# precompiled once per target. In a batch the files share one translation unit, so names in
# anonymous namespaces must differ within a target: helpers two files need go in a shared header.

# Small batches keep an edit's rebuild short and the batches spread over the cores.
set(MM_UNITY_BATCH 8)

function(mm_batch target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${MM_UNITY_BATCH})
  # In a batch every file but the first counts as a header to GCC, which then warns of each class
  # that holds a type from an anonymous namespace.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

function(mm_speed_up_library target)
  mm_batch(${target})
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <string_view>
    <unordered_map> <utility> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endfunction()

# Batched, GCC 12 inlines far enough into the tests' string copies to report them out of bounds
# (its known false positive at -O2 and above); every other warning stays an error.
set(MM_TEST_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
# The tests' own code runs once a suite: -O3 buys it nothing but compile time. The engine and game
# they test keep the build's level.
set(MM_TEST_OPTIMISATION $<$<CONFIG:Release>:-O2>)

# Every test program reads the same outside headers: the support objects all of them link
# precompile those once, and each program reuses that header instead of building its own.
function(mm_precompile_test_headers support)
  target_compile_options(${support} PRIVATE -Wno-subobject-linkage ${MM_TEST_WARNINGS} ${MM_TEST_OPTIMISATION})
  target_precompile_headers(${support} PRIVATE
    <gmock/gmock.h> <gtest/gtest.h>
    <algorithm> <functional> <memory> <string> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endfunction()

function(mm_speed_up_test target support)
  mm_batch(${target})
  target_compile_options(${target} PRIVATE ${MM_TEST_WARNINGS} ${MM_TEST_OPTIMISATION})
  target_precompile_headers(${target} REUSE_FROM ${support})
endfunction()
