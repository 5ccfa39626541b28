# The headers that nearly every file needs, compiled once.
set(GF_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
    <tsl/ordered_map.h>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(PREPEND GF_COMMON_HEADERS ${CMAKE_CURRENT_LIST_DIR}/SystemHeaders.h)
  # A compile names the header, as for GCC, and clang's driver takes the precompiled one beside it. CMake's own way
  # hands clang the header's path behind -Xclang, which ccache leaves whole where it makes the other paths relative.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()

# Declares a target whose only product is a precompiled header of ARGN. CMake names a header given by its path with
# that whole path in the header that it writes, which a clone elsewhere reads then as another file: ccache and tidy
# would find nothing of what it had made. Such a header is named instead by its path from that written header.
function(gf_precompile target)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
  target_link_libraries(${target} PUBLIC fmt::fmt)
  set(headers)
  foreach(header ${ARGN})
    if(IS_ABSOLUTE ${header})
      file(RELATIVE_PATH header ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir ${header})
      set(header "\"${header}\"")
    endif()
    list(APPEND headers ${header})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(GF_PRECOMPILE_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${GF_PRECOMPILE_LAUNCHER}")
  endif()
endfunction()

gf_precompile(gf_common_headers ${GF_COMMON_HEADERS})

# Turns src/<folder> into the library gf_<folder>, which links the folders declared before it. Its sources see those
# folders and their own and no others: the include folder that it exposes lies in the build tree and holds links to just
# those folders of src/, so that an include from further up the tree fails to compile. The folder is named after the
# folders that it shows, so that one made for another order is never used. ARGN are the third-party libraries that its
# sources use.
function(gf_folder folder)
  string(REPLACE "/" "_" target "gf_${folder}")
  list(APPEND GF_FOLDERS ${folder})
  string(SHA1 shown "${GF_FOLDERS}")
  string(SUBSTRING ${shown} 0 12 shown)
  set(visible ${PROJECT_BINARY_DIR}/layers/${target}-${shown})
  foreach(lower ${GF_FOLDERS})
    if(NOT IS_SYMLINK ${visible}/${lower})
      get_filename_component(parent ${visible}/${lower} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${lower} ${visible}/${lower} SYMBOLIC)
    endif()
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${visible})
  # The folders below are linked privately: their include folders would add nothing to this one.
  target_link_libraries(${target} PUBLIC fmt::fmt PRIVATE ${GF_TOP_FOLDER} ${ARGN})
  target_precompile_headers(${target} REUSE_FROM gf_common_headers)
  set(GF_TOP_FOLDER ${target} PARENT_SCOPE)
  set(GF_FOLDERS ${GF_FOLDERS} PARENT_SCOPE)
endfunction()
