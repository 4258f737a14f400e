# ferrowen_room(<folder> [SUBFOLDERS <name>...] [USES <target>...] [PRIVATELY_USES <target>...])
#
# Makes one folder of src/ a library, named like the folder with "_" for "/".
#
# src/ itself is on no include path. Each room publishes forwarding headers of its own instead, so
# `#include "solver/solution.h"` compiles only in a room that has an arrow to the solver.
function(ferrowen_room folder)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SUBFOLDERS;USES;PRIVATELY_USES")
  string(REPLACE "/" "_" target ${folder})
  set(root ${PROJECT_SOURCE_DIR}/src)
  set(door ${PROJECT_BINARY_DIR}/rooms/${target})

  set(headers)
  set(sources)
  list(TRANSFORM room_SUBFOLDERS PREPEND ${folder}/)
  foreach(part ${folder} ${room_SUBFOLDERS})
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${part}/*.h)
    list(APPEND headers ${found})
    file(GLOB found CONFIGURE_DEPENDS ${root}/${part}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")  # so that tests can link the rest

  foreach(header ${headers})
    file(CONFIGURE OUTPUT ${door}/${header} CONTENT "#include \"${root}/${header}\"\n")
    list(APPEND header_paths ${root}/${header})
  endforeach()

  if(sources)
    add_library(${target} STATIC ${sources} ${header_paths})
    target_include_directories(${target} PUBLIC ${door})
    target_link_libraries(${target} PUBLIC ${room_USES} PRIVATE ${room_PRIVATELY_USES})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${door})
    target_link_libraries(${target} INTERFACE ${room_USES})
  endif()
endfunction()
