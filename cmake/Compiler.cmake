set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(SUNNY_SANITIZERS "" CACHE STRING "Sanitizers to build with, such as address,undefined")
option(SUNNY_WARNINGS_AS_ERRORS "Stop at compiler warnings" ON)

# Counted steps add in float, and must come out the same on every machine.
add_compile_options(-ffp-contract=off)
# Scene data leaves most options at their defaults on purpose. The rest are false alarms of GCC 12 on std::string.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wno-restrict)
if(SUNNY_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(SUNNY_SANITIZERS)
  add_compile_options(-fsanitize=${SUNNY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${SUNNY_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With a base folder, all checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
