# The game's files go to DATADIR/goldfeather, and the game finds them by their path from BINDIR, which it is built with:
# the install can be moved, and lies as a distribution likes (BINDIR games and DATADIR share/games, say). The build
# tree lays them out the same way from its bin/: assets/ holds the hand-written sources and generated/ what the build
# makes of them.
file(RELATIVE_PATH GF_SHARE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/goldfeather)
cmake_path(ABSOLUTE_PATH GF_SHARE_FROM_PROGRAM BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} NORMALIZE
           OUTPUT_VARIABLE GF_SHARE_DIR)
cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${GF_SHARE_DIR} NORMALIZE share_in_tree)
if(NOT share_in_tree)
  message(FATAL_ERROR "The data folder ${CMAKE_INSTALL_FULL_DATADIR} lies too far from ${CMAKE_INSTALL_FULL_BINDIR}: "
                      "the build tree cannot mirror it")
endif()
set(GF_GENERATED_DIR ${GF_SHARE_DIR}/generated)
file(MAKE_DIRECTORY ${GF_GENERATED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${GF_SHARE_DIR}/assets SYMBOLIC)

# Every step that writes into generated/ hangs under this target.
# The preload lists come last, since they name what the other steps have made.
add_custom_target(gf_assets ALL
  COMMAND ${CMAKE_COMMAND} -DASSETS=${PROJECT_SOURCE_DIR}/assets -DGENERATED=${GF_GENERATED_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/PreloadLists.cmake
  COMMENT "Writing the preload lists" VERBATIM)

# Each source in assets/Sound/ becomes an OGG; see docs/sound.md.
foreach(tool abc2midi fluidsynth sox)
  find_program(TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(GF_SOUNDFONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)
file(GLOB sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Sound/*.abc ${PROJECT_SOURCE_DIR}/assets/Sound/*.sox)
file(MAKE_DIRECTORY ${GF_GENERATED_DIR}/Sound)
set(render_sound ${PROJECT_SOURCE_DIR}/tools/render-sound.sh)
foreach(source ${sound_sources})
  cmake_path(GET source STEM name)
  set(sound ${GF_GENERATED_DIR}/Sound/${name}.ogg)
  add_custom_command(OUTPUT ${sound} COMMAND ${render_sound} ${source} ${sound} ${GF_SOUNDFONT}
                     DEPENDS ${source} ${render_sound} COMMENT "Rendering Sound/${name}" VERBATIM)
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(gf_sounds DEPENDS ${sounds})
# A render whose source is gone, or that was made in a former format, would still be listed, loaded and installed.
file(GLOB rendered ${GF_GENERATED_DIR}/Sound/*)
list(REMOVE_ITEM rendered ${sounds} ${GF_GENERATED_DIR}/Sound/resources_list.txt)
if(rendered)
  file(REMOVE ${rendered})
endif()
add_dependencies(gf_assets gf_sounds)

# The sounds' sources stay behind: the game plays what they were rendered into.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${GF_GENERATED_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/goldfeather
        REGEX "/assets/Sound$" EXCLUDE)
