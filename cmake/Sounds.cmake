# Synthesises the game's sounds with sox (scripts/make-sounds) into the build's assets. The
# recipe is the only input, so the sounds are made again only when it changes.
find_program(SOX sox REQUIRED)

set(SOUND_RECIPE ${CMAKE_SOURCE_DIR}/scripts/make-sounds)
set(SOUND_STAMP ${POMBLE_ASSET_BUILD_DIR}/sounds/.made)
add_custom_command(OUTPUT ${SOUND_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${POMBLE_ASSET_BUILD_DIR}/sounds
    COMMAND ${SOUND_RECIPE} ${POMBLE_ASSET_BUILD_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${SOUND_STAMP}
    DEPENDS ${SOUND_RECIPE}
    COMMENT "sounds" VERBATIM)
add_custom_target(pomble_sounds DEPENDS ${SOUND_STAMP})
add_dependencies(pomble_assets pomble_sounds)
