# The headers that nearly every file needs, compiled once.
set(GF_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
    <tsl/ordered_map.h>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(PREPEND GF_COMMON_HEADERS ${CMAKE_CURRENT_LIST_DIR}/SystemHeaders.h)
endif()

# Declares a target whose only product is a precompiled header of ARGN.
function(gf_precompile target)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
  target_link_libraries(${target} PUBLIC fmt::fmt)
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

gf_precompile(gf_common_headers ${GF_COMMON_HEADERS})

# Turns src/<folder> into the library gf_<folder>, which sees the folders declared before it and no others.
# ARGN are the third-party libraries that its sources use.
function(gf_folder folder)
  string(REPLACE "/" "_" target "gf_${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt ${GF_TOP_FOLDER} PRIVATE ${ARGN})
  target_precompile_headers(${target} REUSE_FROM gf_common_headers)
  set(GF_TOP_FOLDER ${target} PARENT_SCOPE)
endfunction()
