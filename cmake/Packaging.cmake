# What a desktop needs to list the game: its entry, its icon at the usual sizes, and its description for software
# centres. The entry and the description are named by the game's id, which the description's launchable names too.
set(GF_APP_ID org.goldfeather.goldfeather)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${GF_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${GF_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Menus and panels draw a small icon from a picture of its size, as scaling down the drawing blurs its outline.
find_program(TOOL_rsvg_convert rsvg-convert REQUIRED)
set(icon ${PROJECT_SOURCE_DIR}/packaging/goldfeather.svg)
set(icons_dir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
install(FILES ${icon} DESTINATION ${icons_dir}/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(folder ${PROJECT_BINARY_DIR}/icons/${size}x${size})
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${folder}/goldfeather.png
                     COMMAND ${TOOL_rsvg_convert} -w ${size} -h ${size} -o ${folder}/goldfeather.png ${icon}
                     DEPENDS ${icon} COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
  install(FILES ${folder}/goldfeather.png DESTINATION ${icons_dir}/${size}x${size}/apps)
  list(APPEND pngs ${folder}/goldfeather.png)
endforeach()
add_custom_target(gf_icons ALL DEPENDS ${pngs})

# What a distribution ships beside the game: its licence and the README. The documentation folder is named after the
# program, as the manual page and the data folder are.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/goldfeather)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
