# Plays a stage through a script on a fresh save in DATA_DIR and checks the
# end: the log names the RESULT, the save's furthest stage is FURTHEST, stage
# 1 is cleared or not as CLEARED says, and the save holds exactly the coins
# and diamonds the result showed (credited once).
file(REMOVE_RECURSE ${DATA_DIR})
execute_process(COMMAND ${PROGRAM} ${ARGS} --data-dir ${DATA_DIR}
  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
set(log "${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "expected exit status 0, got ${status}\n${log}")
endif()
if(NOT log MATCHES "ends in ${RESULT} after")
  message(FATAL_ERROR "expected the stage to end in ${RESULT}:\n${log}")
endif()
if(NOT log MATCHES "the result shows ([0-9]+) coins and ([0-9]+) diamonds")
  message(FATAL_ERROR "no result was shown:\n${log}")
endif()
set(shownCoins ${CMAKE_MATCH_1})
set(shownDiamonds ${CMAKE_MATCH_2})
file(READ ${DATA_DIR}/SaveData/userData.json save)
string(JSON furthest GET "${save}" stage_level)
string(JSON cleared GET "${save}" stageData 0 stageCleared)
string(JSON coins GET "${save}" coin)
string(JSON diamonds GET "${save}" diamond)
if(NOT furthest EQUAL FURTHEST)
  message(FATAL_ERROR "the save's furthest stage is ${furthest}, not ${FURTHEST}")
endif()
if(NOT cleared STREQUAL CLEARED)
  message(FATAL_ERROR "stage 1 cleared is ${cleared}, not ${CLEARED}")
endif()
if(NOT coins EQUAL shownCoins OR NOT diamonds EQUAL shownDiamonds)
  message(FATAL_ERROR "the save holds ${coins} coins and ${diamonds} diamonds; the result showed "
    "${shownCoins} and ${shownDiamonds}")
endif()
