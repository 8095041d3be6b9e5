# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson cycle: resources/lessons/NNN.txt and resources/index.txt are
# compiled by dovrel-compile into packed-data resources (lesson N as N + 1000,
# the index as 32767) and embedded. resources/README.md describes the sources.
set(dir ${CMAKE_CURRENT_LIST_DIR})
set(out ${CMAKE_CURRENT_BINARY_DIR}/lessons)
file(MAKE_DIRECTORY ${out})
set(sources "")
set(compile_items "")
set(outputs "")
set(embed_items "")
foreach(n RANGE 1 245)
  if(n LESS 10)
    set(name 00${n})
  elseif(n LESS 100)
    set(name 0${n})
  else()
    set(name ${n})
  endif()
  math(EXPR id "${n} + 1000")
  list(APPEND sources ${dir}/${name}.txt)
  list(APPEND compile_items ${id}:${dir}/${name}.txt)
  list(APPEND outputs ${out}/${id}.res)
  list(APPEND embed_items 10:${id}:${out}/${id}.res)
endforeach()
set(index_source ${dir}/../index.txt)
list(APPEND sources ${index_source})
list(APPEND compile_items 32767:${index_source})
list(APPEND outputs ${out}/32767.res)
list(APPEND embed_items 10:32767:${out}/32767.res)

add_custom_command(OUTPUT ${outputs}
  COMMAND dovrel-compile ${out} ${compile_items}
  DEPENDS dovrel-compile ${sources}
  COMMENT "Compiling the lessons and the index")
dovrel_embed(FUNCTION LessonResources ITEMS ${embed_items} DEPENDS ${outputs})
