# Every target of ours compiles with the same strict warnings, as errors.
# GCC 12's -Wrestrict and -Wmaybe-uninitialized fire inside the standard
# library's own string and regex code once the optimiser inlines it (the
# release and sanitizer builds), so those two stay warnings off rather than
# fail builds over code that is not ours.
function(zembrant_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-unused-parameter -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-maybe-uninitialized)
  endif()
endfunction()
