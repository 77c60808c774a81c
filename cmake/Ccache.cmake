# Compiles through ccache when it is installed, so that the normal and the
# sanitizer builds, and a fresh clone in any folder, take back what an earlier
# build compiled. The cache's base folder is this source tree: ccache turns
# the paths under it into relative ones before it looks an entry up, and the
# build folders (build/<preset>) sit at the same place in every clone. Debug
# information of an entry made in another clone names that clone's build
# folder as where it was compiled. A launcher set by the caller is kept.
option(ZEMBRANT_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
if(ZEMBRANT_CCACHE AND CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(launcher ${PROJECT_BINARY_DIR}/ccache-launcher)
  file(CONFIGURE OUTPUT ${launcher} CONTENT "#!/bin/sh
# Written by cmake/Ccache.cmake.
CCACHE_BASEDIR='${PROJECT_SOURCE_DIR}' CCACHE_NOHASHDIR=1 exec '${CCACHE_PROGRAM}' \"$@\"
")
  file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
endif()
