# Dialog templates: one file per dialog, named by its number (118.dlg). The format is in platform/dialog_template.h.
set(dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB files CONFIGURE_DEPENDS ${dir}/*.dlg)
set(items "")
foreach(f ${files})
  get_filename_component(id ${f} NAME_WE)
  list(APPEND items 5:${id}:${f})
endforeach()
dovrel_embed(FUNCTION DialogResources ITEMS ${items} DEPENDS ${files})
