# Compile-time savers for CI's two cores (measured; see docs/architecture.md, "Build times"):
# - unity builds for the test binaries: their files share the heavy GoogleTest and engine headers,
#   so compiling them in batches parses those once per batch instead of once per file;
# - precompiled headers for the heaviest headers of a target.
# A compiler cache (ccache) is used when the scripts find one; with precompiled headers it needs the
# pch_defines and time_macros sloppiness, which SANDBOX_CCACHE_LAUNCHER below sets per call.

option(SANDBOX_UNITY_TESTS "Compile each test binary as a few unity batches" ON)
set(SANDBOX_UNITY_BATCH 8 CACHE STRING "Test sources per unity batch")
option(SANDBOX_PCH "Precompile the heaviest headers" ON)

# ccache caches compilations that use a precompiled header only with this sloppiness.
foreach(lang C CXX)
  if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache$" AND SANDBOX_PCH)
    set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${CMAKE_${lang}_COMPILER_LAUNCHER})
  endif()
endforeach()

# Test binaries: unity batches and GoogleTest plus the engine's public surface precompiled.
function(sandbox_speed_up_test target)
  if(SANDBOX_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${SANDBOX_UNITY_BATCH})
  endif()
  if(SANDBOX_PCH)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <functional> <memory> <string> <vector>
                              "${CMAKE_SOURCE_DIR}/engine_api/Engine.h")
  endif()
endfunction()

# Game and content code: the engine's public surface precompiled.
function(sandbox_precompile_engine_api target)
  if(SANDBOX_PCH)
    target_precompile_headers(${target} PRIVATE <functional> <memory> <string> <vector>
                              "${CMAKE_SOURCE_DIR}/engine_api/Engine.h")
  endif()
endfunction()

# Engine modules: the public surface, plus what the module's files include most (Bullet for physics).
function(sandbox_precompile_engine target)
  if(SANDBOX_PCH)
    target_precompile_headers(${target} PRIVATE <functional> <memory> <string> <vector>
                              "${CMAKE_SOURCE_DIR}/engine_api/Engine.h" ${ARGN})
  endif()
endfunction()
