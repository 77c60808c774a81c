# The build settings asset ships with the development deployment; a service
# build writes its own copy into the generated resources folder, which the
# game searches before the checked-in one.
if(CMAKE_SCRIPT_MODE_FILE)
  # Build step: copy the checked-in asset with the deployment replaced.
  file(READ "${IN}" settings)
  string(JSON settings SET "${settings}" "_deploy" "\"${DEPLOYMENT}\"")
  file(WRITE "${OUT}" "${settings}\n")
  return()
endif()

set(_vexil_settings_in ${CMAKE_CURRENT_SOURCE_DIR}/resources/VexilBuildSetting.json)
set(_vexil_settings_out ${ZEMBRANT_CONTENT_OUT}/resources/VexilBuildSetting.json)
if(NOT ZEMBRANT_DEPLOYMENT MATCHES "^(DEV|SERVICE)$")
  message(FATAL_ERROR "ZEMBRANT_DEPLOYMENT is '${ZEMBRANT_DEPLOYMENT}'; it must be DEV or SERVICE")
endif()

if(ZEMBRANT_DEPLOYMENT STREQUAL "SERVICE")
  add_custom_command(
    OUTPUT ${_vexil_settings_out}
    COMMAND ${CMAKE_COMMAND} -DIN=${_vexil_settings_in} -DOUT=${_vexil_settings_out}
            -DDEPLOYMENT=${ZEMBRANT_DEPLOYMENT} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${_vexil_settings_in} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Build settings for the ${ZEMBRANT_DEPLOYMENT} deployment")
  add_custom_target(vexil_build_setting DEPENDS ${_vexil_settings_out})
  add_dependencies(zembrant_content vexil_build_setting)
else()
  # A development build uses the checked-in asset; drop a service copy left
  # by an earlier configuration.
  file(REMOVE ${_vexil_settings_out})
endif()
