# Menus: one file per menu, named by its number (102.menu). The format is in platform/menu_template.h.
set(dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB files CONFIGURE_DEPENDS ${dir}/*.menu)
set(items "")
foreach(f ${files})
  get_filename_component(id ${f} NAME_WE)
  list(APPEND items 4:${id}:${f})
endforeach()
dovrel_embed(FUNCTION MenuResources ITEMS ${items} DEPENDS ${files})
