# Runs at install time: writes the menu entry with the program's installed path, which is known
# only then (`cmake --install --prefix` may choose another prefix than the configured one).
set(POMBLE_INSTALLED_PROGRAM "${CMAKE_INSTALL_PREFIX}/${POMBLE_BINDIR}/pomble")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${POMBLE_DATADIR}/applications/pomble.desktop")
configure_file("${POMBLE_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
message(STATUS "Installing: ${entry}")
