# SPDX-License-Identifier: GPL-3.0-or-later
# Each folder of the core is a library of its own that links only the floors
# below it. A folder's sources may include headers of its own folder and of
# the floors it links (directly or through them), nothing else: configuring
# fails on any other include, so a lower floor can never reach up.

add_library(dovrel_includes INTERFACE)
target_include_directories(dovrel_includes INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)

# The folders each floor may include, in the order they were declared.
set_property(GLOBAL PROPERTY DOVREL_FLOORS "")

# dovrel_floor(<folder> [LINKS <folder>...] [EXTRA_LINKS <target>...] SOURCES <file>...)
# makes the library dovrel_<folder> from the listed sources.
function(dovrel_floor folder)
  cmake_parse_arguments(ARG "" "TARGET" "LINKS;EXTRA_LINKS;SOURCES" ${ARGN})
  if(NOT ARG_TARGET)
    set(ARG_TARGET dovrel_${folder})
  endif()
  add_library(${ARG_TARGET} STATIC ${ARG_SOURCES})
  target_link_libraries(${ARG_TARGET} PUBLIC dovrel_includes)
  set(reach ${folder})
  foreach(below ${ARG_LINKS})
    get_property(below_reach GLOBAL PROPERTY DOVREL_REACH_${below})
    if(NOT below_reach)
      message(FATAL_ERROR "${folder} links ${below}, which is not a floor below it")
    endif()
    target_link_libraries(${ARG_TARGET} PRIVATE dovrel_${below})
    list(APPEND reach ${below_reach})
  endforeach()
  if(ARG_EXTRA_LINKS)
    target_link_libraries(${ARG_TARGET} PUBLIC ${ARG_EXTRA_LINKS})
  endif()
  list(REMOVE_DUPLICATES reach)
  get_property(known GLOBAL PROPERTY DOVREL_REACH_${folder})
  if(NOT known)
    set_property(GLOBAL PROPERTY DOVREL_REACH_${folder} ${reach})
  endif()
  dovrel_check_includes(${folder} "${reach}" ${ARG_SOURCES})
endfunction()

# Fails the configure step on an include of a folder outside `reach`; the
# headers beside the sources are read too.
function(dovrel_check_includes folder reach)
  file(GLOB headers ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(file ${ARGN} ${headers})
    get_filename_component(path ${file} ABSOLUTE)
    file(STRINGS ${path} lines REGEX "^#include \"[a-z_]+/")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${line}")
      list(FIND reach ${included} at)
      if(at EQUAL -1)
        file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${path})
        message(FATAL_ERROR "${shown} includes ${included}/, which the floor ${folder}/ does not link")
      endif()
    endforeach()
  endforeach()
endfunction()
