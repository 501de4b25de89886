# `cmake --install build --prefix DIR`: the program in DIR/bin, its data in DIR/share/pomble (the
# data files of the source tree and the pictures and sounds the build made), a menu entry and
# an icon. The installed program finds its data beside its bin folder.
include(GNUInstallDirs)

install(TARGETS pomble RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${POMBLE_ASSET_SOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pomble
    PATTERN "*.svg" EXCLUDE
    PATTERN "*.md" EXCLUDE)
install(DIRECTORY ${POMBLE_ASSET_BUILD_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pomble
    PATTERN ".made" EXCLUDE)

install(FILES ${POMBLE_ASSET_SOURCE_DIR}/art/icon/pomble.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${POMBLE_ASSET_BUILD_DIR}/art/icon/pomble.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(CODE "set(POMBLE_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(POMBLE_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    set(POMBLE_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/cmake/pomble.desktop.in\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)
