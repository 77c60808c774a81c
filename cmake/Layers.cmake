# The code is built floor by floor, one static library per layer, each
# declared by the CMakeLists beside its sources:
#
#   zembrant::engine        engine/        (nothing of ours below it)
#   zembrant::framework     framework/     over the engine
#   zembrant::presentation  presentation/  over the framework
#   zembrant::game          game/ and services/, over the presentation kit
#
# scripts/check-includes.py keeps the includes going the same way.

# Makes zembrant::<name> the whole of <target> with every layer below it.
# Components, tables and popups register themselves from static initialisers,
# which a partial link would drop, so every program links each layer whole.
function(zembrant_layer target name)
  add_library(${target}_whole INTERFACE)
  target_link_libraries(${target}_whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  add_library(zembrant::${name} ALIAS ${target}_whole)
endfunction()
