# `cmake --install` puts the program in bin/ and its content in
# share/zembrant/: "generated" is what the build made into its content
# folder, "content" the checked-in content that the game reads as it stands.
# The program finds that folder by its path from its own folder, compiled in
# as a relative path, so the installed tree may be moved as a whole. The
# build tree shares the layout: its share/zembrant/ links to the build's and
# the source tree's content folders, and the built program runs in place.
include(GNUInstallDirs)
set(ZEMBRANT_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/zembrant)
file(RELATIVE_PATH ZEMBRANT_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/zembrant)
target_compile_definitions(zembrant PRIVATE ZEMBRANT_DATA_FROM_PROGRAM="${ZEMBRANT_DATA_FROM_PROGRAM}")

get_target_property(_program_dir zembrant BINARY_DIR)
get_filename_component(_tree_data ${_program_dir}/${ZEMBRANT_DATA_FROM_PROGRAM} ABSOLUTE)
file(MAKE_DIRECTORY ${_tree_data})
file(CREATE_LINK ${ZEMBRANT_CONTENT_OUT} ${_tree_data}/generated SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${_tree_data}/content SYMBOLIC)

install(TARGETS zembrant RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The fonts stay links to Debian's font packages; a filled log-service
# setting keeps its owner-only permissions.
# That folder is also the content rules' own build folder, whose files stay.
install(DIRECTORY ${ZEMBRANT_CONTENT_OUT}/ DESTINATION ${ZEMBRANT_DATA_DESTINATION}/generated
  USE_SOURCE_PERMISSIONS PATTERN .generated EXCLUDE PATTERN CMakeFiles EXCLUDE
  REGEX "/(Makefile|build\\.ninja|[^/]*\\.cmake)$" EXCLUDE)
# What the build turns into generated content (table, art and sound sources,
# its rules) stays behind.
install(FILES ${PROJECT_SOURCE_DIR}/content/catalogue.json
  DESTINATION ${ZEMBRANT_DATA_DESTINATION}/content)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/animation ${PROJECT_SOURCE_DIR}/content/resources
  ${PROJECT_SOURCE_DIR}/content/settings ${PROJECT_SOURCE_DIR}/content/templates
  DESTINATION ${ZEMBRANT_DATA_DESTINATION}/content)

if(ZEMBRANT_TESTS)
  # The installed game, moved away from where it was installed, starts to
  # the lobby on its own content, and says so when that content is gone.
  add_test(NAME install.InstalledGameRunsWhereItIsMoved
    COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR}
      -DWORK=${PROJECT_BINARY_DIR}/install-test -DBINDIR=${CMAKE_INSTALL_BINDIR}
      -DDATADIR=${ZEMBRANT_DATA_DESTINATION}
      -P ${PROJECT_SOURCE_DIR}/tests/install/InstalledGame.cmake)
  set_tests_properties(install.InstalledGameRunsWhereItIsMoved PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
