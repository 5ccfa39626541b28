set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# A newer compiler than the ones checked finds new things to warn about; that must not stop a player's build.
option(GOLDFEATHER_WERROR "Treat warnings as errors" OFF)
set(warnings -Wall -Wextra)
if(GOLDFEATHER_WERROR)
  list(APPEND warnings -Werror)
endif()
# The rules are 32-bit float arithmetic in a fixed order, so multiplies and adds must never be fused.
add_compile_options(${warnings} -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlapping copies inside std::string's own operator+ when optimising.
  add_compile_options(-Wno-restrict)
endif()

# A player's build is hardened (the release preset turns this on). Flags of the packager's own (CXXFLAGS and LDFLAGS,
# or the cache variables that they fill) that speak of one of these features decide it, and the others are added.
option(GOLDFEATHER_HARDENING "Protect the stack, fortify the C library's calls and bind at start with read-only relocations"
       OFF)
if(GOLDFEATHER_HARDENING)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  set(given "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  set(given_to_linker "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config}}")
  if(NOT given MATCHES "-f(no-)?stack-protector")
    add_compile_options(-fstack-protector-strong)
  endif()
  if(NOT given MATCHES "_FORTIFY_SOURCE")
    # The third level sizes objects at run time, with a builtin that older compilers lack.
    include(CheckCXXSourceCompiles)
    check_cxx_source_compiles("#if !__has_builtin(__builtin_dynamic_object_size)\n#error\n#endif\nint main() {}"
                              GF_HAS_DYNAMIC_OBJECT_SIZE)
    if(GF_HAS_DYNAMIC_OBJECT_SIZE)
      set(level 3)
    else()
      set(level 2)
    endif()
    # Undefined first, since some compilers define it themselves.
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${level})
  endif()
  if(NOT given_to_linker MATCHES "-z[ ,]+(-Wl,)?(now|lazy)")
    add_link_options(LINKER:-z,now)
  endif()
  if(NOT given_to_linker MATCHES "-z[ ,]+(-Wl,)?(no)?relro")
    add_link_options(LINKER:-z,relro)
  endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  # Clang writes the times of the headers into a precompiled header, and a fresh clone's headers have times of their
  # own: ccache would then find none of its compiles, every one of which reads that header. It writes their paths too,
  # which tools/precompile.sh makes up for.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    list(INSERT CMAKE_CXX_COMPILER_LAUNCHER 1 CCACHE_PCH_EXTSUM=1)
    set(GF_PRECOMPILE_LAUNCHER ${PROJECT_SOURCE_DIR}/tools/precompile.sh ${PROJECT_SOURCE_DIR}
        ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
