# Placeholder sounds: zembrant-soundgen renders every effect and music track
# described in content/sounds/*.json into ${ZEMBRANT_CONTENT_OUT}/sounds/<name>.wav.
file(GLOB SOUND_DESCRIPTIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.json)
set(SOUND_OUT ${ZEMBRANT_CONTENT_OUT}/sounds)
set(SOUND_STAMP ${SOUND_OUT}/.generated)
add_custom_command(OUTPUT ${SOUND_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SOUND_OUT}
  COMMAND $<TARGET_FILE:zembrant-soundgen> --out ${SOUND_OUT} ${SOUND_DESCRIPTIONS}
  COMMAND ${CMAKE_COMMAND} -E touch ${SOUND_STAMP}
  DEPENDS zembrant-soundgen ${SOUND_DESCRIPTIONS}
  COMMENT "Rendering placeholder sounds"
  VERBATIM)
add_custom_target(zembrant_sounds DEPENDS ${SOUND_STAMP})
add_dependencies(zembrant_content zembrant_sounds)
