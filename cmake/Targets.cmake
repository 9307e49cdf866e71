# One precompiled header of the standard library serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(kestro-precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(kestro-precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>)
target_link_libraries(kestro-precompiled PRIVATE fmt::fmt Threads::Threads)

# Lets `target` and its users include `folder` by its last name, and none of the folders beside it: an include against
# the direction of the layers does not compile.
function(kestro_publish_headers target folder)
  cmake_path(GET folder FILENAME name)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The library kestro-<name>, of every source file below FOLDER but the programs' own.
function(kestro_layer name)
  cmake_parse_arguments(ARG "" FOLDER "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(kestro-${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  kestro_publish_headers(kestro-${name} ${ARG_FOLDER})
  target_link_libraries(kestro-${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(kestro-${name} REUSE_FROM kestro-precompiled)
endfunction()

function(kestro_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_precompile_headers(${name} REUSE_FROM kestro-precompiled)
  add_dependencies(${name} assets)
endfunction()
