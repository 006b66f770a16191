# Installing the game as a Linux game: the program under bin/ (CMAKE_INSTALL_BINDIR, "games" for
# a distribution that wants it), under share/korvanth/ what a fresh game folder holds besides
# the program (the data trees and the shipped option files), the desktop entry, the AppStream
# metainfo, the icons and the README. The program finds share/korvanth from its own folder,
# so the prefix may be moved; the player's files then live under $XDG_DATA_HOME/korvanth.
include(GNUInstallDirs)

set(KORVANTH_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/korvanth)
file(RELATIVE_PATH KORVANTH_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${KORVANTH_INSTALL_DATADIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/game_folders.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS KORVANTH_DATA_FROM_PROGRAM="${KORVANTH_DATA_FROM_PROGRAM}")
target_compile_definitions(korvanth PRIVATE KORVANTH_VERSION="${PROJECT_VERSION}")

if(NOT KORVANTH_BUILD_DATA)
  # A build without data of its own (the sanitizer build) has nothing to install.
  return()
endif()

# The option files a new player starts with: those of a fresh game folder, never the ones the
# build's own game folder has collected while being played.
set(KORVANTH_SHIPPED_OPTIONS ${CMAKE_BINARY_DIR}/shipped/Option)
add_custom_target(korvanth_shipped_options ALL
  COMMAND ${CMAKE_COMMAND} -DOPTION_DIR=${KORVANTH_SHIPPED_OPTIONS}
          -P ${CMAKE_SOURCE_DIR}/tools/gamefolder/default_volumes.cmake)

set(KORVANTH_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(KORVANTH_ICON_STAMP ${KORVANTH_ICON_DIR}/icons.stamp)
add_custom_command(
  OUTPUT ${KORVANTH_ICON_STAMP}
  COMMAND korvanth_datagen --icons ${KORVANTH_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KORVANTH_ICON_STAMP}
  DEPENDS korvanth_datagen
  COMMENT "Painting the program icon")
add_custom_target(korvanth_icons ALL DEPENDS ${KORVANTH_ICON_STAMP})

install(TARGETS korvanth RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${KORVANTH_GAME_DIR}/data ${KORVANTH_GAME_DIR}/data_noenc
                  ${KORVANTH_SHIPPED_OPTIONS}
        DESTINATION ${KORVANTH_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/korvanth.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/org.korvanth.korvanth.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${KORVANTH_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/screenshot.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# The headless runner goes into a prefix only when asked for by name, for the install test.
install(TARGETS korvanth-runner RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT test-runner EXCLUDE_FROM_ALL)

# The install test: one prefix shared by its steps, made read-only before the program runs.
set(KORVANTH_INSTALL_TEST ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh)
foreach(test "prefix|install" "desktop_files_validate|validate" "program_runs|run"
        "cleanup|clean")
  string(REPLACE "|" ";" test "${test}")
  list(GET test 0 name)
  list(GET test 1 step)
  add_test(NAME install_${name} COMMAND ${KORVANTH_INSTALL_TEST} ${step} ${CMAKE_BINARY_DIR})
endforeach()
set_tests_properties(install_prefix PROPERTIES FIXTURES_SETUP installed_prefix)
set_tests_properties(install_desktop_files_validate install_program_runs
                     PROPERTIES FIXTURES_REQUIRED installed_prefix)
set_tests_properties(install_cleanup PROPERTIES FIXTURES_CLEANUP installed_prefix)
set_tests_properties(install_desktop_files_validate PROPERTIES SKIP_RETURN_CODE 77)
set_tests_properties(install_program_runs PROPERTIES TIMEOUT 300)
