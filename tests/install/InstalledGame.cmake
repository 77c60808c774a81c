# Installs the build into a fresh prefix and moves that prefix elsewhere, so
# nothing but the installed tree can serve the program. The moved game then
# starts to the lobby (a new player's first stage left through its menu) and
# draws its loading cover off screen; with its checked-in content taken away
# it stops with a message that names where it looked.
# -DBINARY_DIR (the build tree) -DWORK (a scratch folder) -DBINDIR -DDATADIR
# (the install's folders under the prefix).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${WORK}/installed
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${err}")
endif()
file(RENAME ${WORK}/installed ${WORK}/moved)
set(program ${WORK}/moved/${BINDIR}/zembrant)

function(run expected_status)
  execute_process(COMMAND ${program} ${ARGN} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${program} ${ARGN}: expected exit status ${expected_status}, "
      "got ${status}\n${out}\n${err}")
  endif()
  if("${out}${err}" MATCHES "\\[ERROR\\][^\n]*")
    message(FATAL_ERROR "${program} ${ARGN} logged an error: ${CMAKE_MATCH_0}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

file(WRITE ${WORK}/to-lobby.txt
  "wait-object InGameMainCanvas/Top/Menu 1200\nwait 120\n"
  "tap-object InGameMainCanvas/Top/Menu\nwait 5\n"
  "tap-object PopupCanvas/InGameSetting/Parent/Panel/ExitButton\n"
  "wait-object LobbyView/Pages/Stage 1200\nquit\n")
run(0 --headless --seed 1 --data-dir ${WORK}/data --script ${WORK}/to-lobby.txt)

run(0 --frames 10 --data-dir ${WORK}/shot-data --screenshot ${WORK}/shot.png)
file(READ ${WORK}/shot.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the installed game wrote no screenshot")
endif()

file(RENAME ${WORK}/moved/${DATADIR}/content ${WORK}/moved/${DATADIR}/content-away)
run(1 --headless --frames 10 --data-dir ${WORK}/data)
set(looked "${WORK}/moved/${DATADIR}/content/catalogue.json is missing")
string(FIND "${err}" "${looked}" at)
if(at EQUAL -1 OR NOT err MATCHES "content is not found")
  message(FATAL_ERROR "expected the message to say '${looked}', got:\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
