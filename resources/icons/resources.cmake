# The program icon (icon group 101): an XPM picture, also installed for the desktop.
set(dir ${CMAKE_CURRENT_LIST_DIR})
dovrel_embed(FUNCTION IconResources ITEMS 14:101:${dir}/101.xpm DEPENDS ${dir}/101.xpm)
