# Which game sources a build compiles. The developer tools
# (game/lobby/devtools) edit the save from a developer scene; a service
# deployment, or a build with ZEMBRANT_DEV_TOOLS off, leaves them out
# altogether, so no test component is registered in it.
function(zembrant_filter_dev_tools sources_var deployment dev_tools enabled_var)
  set(sources ${${sources_var}})
  if(deployment STREQUAL "SERVICE" OR NOT dev_tools)
    list(FILTER sources EXCLUDE REGEX "/lobby/devtools/")
    set(${enabled_var} OFF PARENT_SCOPE)
  else()
    set(${enabled_var} ON PARENT_SCOPE)
  endif()
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
