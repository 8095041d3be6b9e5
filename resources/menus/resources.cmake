# Menus: one file per menu, named by its number (102.menu). The format is in platform/menu_template.h.
dovrel_embed_numbered(FUNCTION MenuResources TYPE 4 DIR ${CMAKE_CURRENT_LIST_DIR} EXTENSION menu)
