# The game looks for its files in ../share/goldfeather beside its executable, in the build tree as after installing:
# assets/ holds the hand-written sources and generated/ what the build makes of them.
set(GF_SHARE_DIR ${PROJECT_BINARY_DIR}/share/goldfeather)
set(GF_GENERATED_DIR ${GF_SHARE_DIR}/generated)
file(MAKE_DIRECTORY ${GF_GENERATED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${GF_SHARE_DIR}/assets SYMBOLIC)

# Every step that writes into generated/ hangs under this target.
add_custom_target(gf_assets ALL)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${GF_GENERATED_DIR} DESTINATION share/goldfeather)
