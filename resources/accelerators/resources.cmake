# Accelerator tables: one file per table, named by its number (3.acc). The format is in platform/accelerators.h.
set(dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB files CONFIGURE_DEPENDS ${dir}/*.acc)
set(items "")
foreach(f ${files})
  get_filename_component(id ${f} NAME_WE)
  list(APPEND items 9:${id}:${f})
endforeach()
dovrel_embed(FUNCTION AcceleratorResources ITEMS ${items} DEPENDS ${files})
