# `cmake --install build --prefix DIR` gives a game that runs from any folder: the programs in bin/, the
# authored data in share/korvo/ (where the game looks first, beside its own bin/), a desktop entry and an icon.
include(GNUInstallDirs)

add_executable(korvo-icon tools/icon/Icon.cpp)
target_link_libraries(korvo-icon PRIVATE korvo_content)
set(korvo_icon "${PROJECT_BINARY_DIR}/korvo.png")
add_custom_command(OUTPUT "${korvo_icon}" COMMAND korvo-icon "${korvo_icon}" 512 DEPENDS korvo-icon
                   COMMENT "Painting the desktop icon")
add_custom_target(korvo-desktop-icon ALL DEPENDS "${korvo_icon}")

install(TARGETS korvo korvo-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korvo)
install(FILES "${korvo_icon}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps)
# The entry names the program by the prefix given at install time, which may differ from the configured one.
install(CODE "
  set(KORVO_BIN \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/korvo.desktop.in\" \"${PROJECT_BINARY_DIR}/korvo.desktop\" @ONLY)
")
install(FILES "${PROJECT_BINARY_DIR}/korvo.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
