# Rasterises the SVG art under assets/art/ to PNG sprites in the build tree, and synthesises
# the game's sounds with sox. Both run only when their sources change.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE ART_SOURCES CONFIGURE_DEPENDS ${POMBLE_ASSET_SOURCE_DIR}/art/*.svg)
set(ART_OUTPUTS)
foreach(svg ${ART_SOURCES})
    file(RELATIVE_PATH rel ${POMBLE_ASSET_SOURCE_DIR}/art ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(png ${POMBLE_ASSET_BUILD_DIR}/art/${rel_png})
    get_filename_component(png_dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
        COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
        DEPENDS ${svg}
        COMMENT "art ${rel}" VERBATIM)
    list(APPEND ART_OUTPUTS ${png})
endforeach()

add_custom_target(pomble_assets ALL DEPENDS ${ART_OUTPUTS})
