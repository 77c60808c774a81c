# The growth log's settings asset is checked in empty. A build that is given
# a log service writes its own copy, filled from these build variables, into
# the generated resources folder, which the game searches before the
# checked-in one. The copy is written while configuring, never from a build
# command, so the token never appears in a command line or a build log.
set(ZEMBRANT_ANALYTICS_DEV_DOMAIN "" CACHE STRING
  "Log-service host of development builds (host or address, optional :port)")
set(ZEMBRANT_ANALYTICS_SERVICE_DOMAIN "" CACHE STRING "Log-service host of service builds")
set(ZEMBRANT_ANALYTICS_TOKEN "" CACHE STRING "Bearer token of the log service")
set(ZEMBRANT_ANALYTICS_PROJECT_CODE "" CACHE STRING "Project code of the log service (empty: as checked in)")
mark_as_advanced(ZEMBRANT_ANALYTICS_TOKEN)

set(_analytics_in ${CMAKE_CURRENT_SOURCE_DIR}/resources/VexilAnalyticsConfig.json)
set(_analytics_out ${ZEMBRANT_CONTENT_OUT}/resources/VexilAnalyticsConfig.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_analytics_in})

if(ZEMBRANT_ANALYTICS_DEV_DOMAIN OR ZEMBRANT_ANALYTICS_SERVICE_DOMAIN OR ZEMBRANT_ANALYTICS_TOKEN)
  file(READ ${_analytics_in} _analytics)
  foreach(_pair "_devServerDomain;DEV_DOMAIN" "_serviceServerDomain;SERVICE_DOMAIN"
                "_jwtToken;TOKEN" "_projectCode;PROJECT_CODE")
    list(GET _pair 0 _field)
    list(GET _pair 1 _variable)
    set(_value "${ZEMBRANT_ANALYTICS_${_variable}}")
    if(NOT _value STREQUAL "")
      # Quoted as a JSON string: a backslash or quote in the value stays text.
      string(REPLACE "\\" "\\\\" _value "${_value}")
      string(REPLACE "\"" "\\\"" _value "${_value}")
      string(JSON _analytics SET "${_analytics}" "${_field}" "\"${_value}\"")
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${ZEMBRANT_CONTENT_OUT}/resources)
  file(WRITE ${_analytics_out} "${_analytics}\n")
  file(CHMOD ${_analytics_out} PERMISSIONS OWNER_READ OWNER_WRITE)
else()
  # No log service for this build: drop a filled copy left by an earlier one.
  file(REMOVE ${_analytics_out})
endif()
