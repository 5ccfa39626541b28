find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# SDL hands down feature macros that the C library no longer needs; they would invalidate the precompiled header.
get_target_property(sdl_options PkgConfig::SDL INTERFACE_COMPILE_OPTIONS)
list(FILTER sdl_options EXCLUDE REGEX "_SOURCE|_REENTRANT|pthread")
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl_options}")
pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
# The sounds' lengths, known without a sound device.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

# Header-only libraries, found on the default include path.
foreach(header nlohmann/json.hpp tsl/ordered_map.h glm/vec2.hpp CLI/CLI.hpp)
  string(MAKE_C_IDENTIFIER "HEADER_${header}" found)
  find_path(${found} ${header} REQUIRED)
endforeach()
