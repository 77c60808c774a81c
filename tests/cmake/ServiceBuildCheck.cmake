# A service build holds no developer tool: the game sources it compiles
# register none of the test components, and its build settings say SERVICE.
# The development build is checked beside it, so the check cannot pass by
# finding nothing anywhere. Run with -DSOURCE_DIR=<repo> -DWORK_DIR=<folder>.
include(${SOURCE_DIR}/cmake/DevTools.cmake)
file(GLOB_RECURSE game_sources ${SOURCE_DIR}/game/*.cpp)

# The names of the test components among the components the sources register.
function(registered_test_components sources out_var)
  set(found "")
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "ZEMBRANT_REGISTER_COMPONENT\\(")
    foreach(line ${lines})
      if(line MATCHES "ZEMBRANT_REGISTER_COMPONENT\\([A-Za-z_:]+, \"(InGameTestCheat|TestDirection|test)\"")
        list(APPEND found ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  list(SORT found)
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

foreach(build "SERVICE;ON" "DEV;OFF" "DEV;ON")
  list(GET build 0 deployment)
  list(GET build 1 dev_tools)
  set(sources ${game_sources})
  zembrant_filter_dev_tools(sources ${deployment} ${dev_tools} enabled)
  registered_test_components("${sources}" found)
  if(enabled)
    if(NOT found STREQUAL "InGameTestCheat;TestDirection;test")
      message(FATAL_ERROR "A ${deployment} build with the tools registers '${found}', "
                          "not InGameTestCheat, TestDirection and test")
    endif()
  elseif(found)
    message(FATAL_ERROR "A ${deployment} build with ZEMBRANT_DEV_TOOLS=${dev_tools} "
                        "registers the test components ${found}")
  endif()
endforeach()

# The settings asset a service build writes over the checked-in one.
set(settings_in ${SOURCE_DIR}/content/resources/VexilBuildSetting.json)
set(settings_out ${WORK_DIR}/VexilBuildSetting.service.json)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DIN=${settings_in} -DOUT=${settings_out} -DDEPLOYMENT=SERVICE
          -P ${SOURCE_DIR}/content/cmake/buildsettings.cmake
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Writing the service build settings failed: ${result}")
endif()
file(READ ${settings_out} service)
file(READ ${settings_in} checked_in)
file(REMOVE ${settings_out})
string(JSON deploy GET "${service}" _deploy)
string(JSON version GET "${service}" _clientVersion)
string(JSON checked_in_version GET "${checked_in}" _clientVersion)
if(NOT deploy STREQUAL "SERVICE" OR NOT version STREQUAL checked_in_version)
  message(FATAL_ERROR "The service build settings say ${deploy}, version ${version}")
endif()
message(STATUS "A service build registers no test component and deploys as SERVICE")
