# Compile-time savers for CI's two cores (measured; see docs/architecture.md, "Build times"):
# - unity builds for the test binaries: their files share the heavy GoogleTest and engine headers,
#   so compiling them in batches parses those once per batch instead of once per file;
# - precompiled headers for the heaviest headers, one per kind of target and shared by every target of
#   that kind (each precompiled header is ~100 MB on disk, ~130 MB sanitized, so one per target would
#   fill a small build disk and recompile the same headers a dozen times).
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

# The first target of a kind precompiles the headers; later ones of that kind reuse its result (they
# share every compile flag and definition that a precompiled header depends on).
function(sandbox_shared_pch target owner_property)
  if(NOT SANDBOX_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY ${owner_property})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${owner_property} ${target})
  endif()
endfunction()

# Test binaries: unity batches and GoogleTest plus the engine's public surface precompiled.
function(sandbox_speed_up_test target)
  if(SANDBOX_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${SANDBOX_UNITY_BATCH})
  endif()
  sandbox_shared_pch(${target} SANDBOX_TEST_PCH <gtest/gtest.h> <functional> <memory> <string> <vector>
                     "${CMAKE_SOURCE_DIR}/engine_api/Engine.h")
endfunction()

# Game and content code: the engine's public surface precompiled.
# Compiled with the layer guard in front, so the shared header never reaches past engine_api/.
function(sandbox_precompile_engine_api target)
  sandbox_shared_pch(${target} SANDBOX_GAME_PCH <functional> <memory> <string> <vector>
                     "${CMAKE_SOURCE_DIR}/engine_api/Engine.h")
endfunction()

# Engine modules: the public surface; a module that adds headers (Bullet for physics) gets its own.
function(sandbox_precompile_engine target)
  if(ARGN)
    if(SANDBOX_PCH)
      target_precompile_headers(${target} PRIVATE <functional> <memory> <string> <vector>
                                "${CMAKE_SOURCE_DIR}/engine_api/Engine.h" ${ARGN})
    endif()
  else()
    sandbox_shared_pch(${target} SANDBOX_ENGINE_PCH <functional> <memory> <string> <vector>
                       "${CMAKE_SOURCE_DIR}/engine_api/Engine.h")
  endif()
endfunction()
