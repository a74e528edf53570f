# The layer rule, enforced by the build: game and content code sees engine_api/, the standard
# library and pugixml, and nothing else of the engine.
#
# - engine_api (INTERFACE) puts an include root on the path that holds only engine_api/ (a link to the
#   source folder), so "engine/..." does not resolve from game or content sources.
# - sandbox_layer_guard(target) puts a folder of stand-in headers in front of the system include path:
#   one per header of the libraries the engine wraps (SDL, Bullet, OpenGL/EGL, Dear ImGui, OpenAL,
#   glm, stb, Vorbis), each an #error that names the rule. The engine's own targets never see them.
#
# tests/layer_rule/ holds the probes that show both halves fail to compile (ctest: layer_rule).

set(SANDBOX_LAYER_DIR ${CMAKE_BINARY_DIR}/layers)

# Include roots: one folder of links per layer, so each layer exposes exactly its own tree.
function(sandbox_layer_root name)
  set(root ${SANDBOX_LAYER_DIR}/${name}_root)
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${name})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
  endif()
  set(${name}_LAYER_ROOT ${root} PARENT_SCOPE)
endfunction()

sandbox_layer_root(engine_api)
sandbox_layer_root(game)
sandbox_layer_root(content)

add_library(engine_api INTERFACE)
target_include_directories(engine_api INTERFACE ${engine_api_LAYER_ROOT})

# Stand-in headers for every header of the wrapped libraries, written once per build tree.
set(SANDBOX_LAYER_GUARD ${SANDBOX_LAYER_DIR}/guard)
set(guarded_dirs SDL2 bullet GL GLES2 GLES3 EGL KHR AL imgui glm stb vorbis)
set(guard_stamp ${SANDBOX_LAYER_GUARD}/.stamp-${guarded_dirs})
string(REPLACE ";" "-" guard_stamp "${guard_stamp}")
if(NOT EXISTS ${guard_stamp})
  foreach(dir ${guarded_dirs})
    file(GLOB_RECURSE headers RELATIVE /usr/include /usr/include/${dir}/*)
    foreach(h ${headers})
      file(WRITE ${SANDBOX_LAYER_GUARD}/${h}
           "#error \"layer rule: game and content code reaches the engine only through engine_api/ (<${h}> is the engine's)\"\n")
    endforeach()
  endforeach()
  file(WRITE ${guard_stamp} "")
endif()

# Applies the rule to a target whose sources are game or content code.
function(sandbox_layer_guard target)
  target_include_directories(${target} BEFORE PRIVATE ${SANDBOX_LAYER_GUARD})
endfunction()
