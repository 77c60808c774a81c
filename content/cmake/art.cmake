# Placeholder sprites: zembrant-artgen draws every sprite described in
# content/art/*.json into ${ZEMBRANT_CONTENT_OUT}/art/<name>.png. A real
# picture saved as content/art/<name>.png is copied in its place.
file(GLOB ART_DESCRIPTIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.json)
file(GLOB ART_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.png)
set(ART_OUT ${ZEMBRANT_CONTENT_OUT}/art)
set(ART_STAMP ${ART_OUT}/.generated)
add_custom_command(OUTPUT ${ART_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_OUT}
  # The generator is a build step, not a test: sanitizer leak reports of the
  # font library would only fail the build.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:zembrant-artgen> --out ${ART_OUT} --art ${PROJECT_SOURCE_DIR}/content/art
    ${ART_DESCRIPTIONS}
  COMMAND ${CMAKE_COMMAND} -E touch ${ART_STAMP}
  DEPENDS zembrant-artgen ${ART_DESCRIPTIONS} ${ART_PICTURES}
  COMMENT "Drawing placeholder art"
  VERBATIM)
add_custom_target(zembrant_art DEPENDS ${ART_STAMP})
add_dependencies(zembrant_content zembrant_art)
