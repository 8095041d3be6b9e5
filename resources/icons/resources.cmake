# SPDX-License-Identifier: GPL-3.0-or-later
# The program icon, drawn once in dovrel.svg and drawn into a PNG for each
# size at build time. The PNGs and the SVG go into the hicolor theme under the
# desktop entry's icon name. The window's own sizes, those a task bar or a
# window list draws, are built in: each an icon resource of that number, and
# icon group 101 their list. The larger ones would cost each start some two
# milliseconds to decode and hand to the display; a desktop that draws the
# program that large takes it from the theme, through the desktop entry.
set(dir ${CMAKE_CURRENT_LIST_DIR})
set(out ${CMAKE_CURRENT_BINARY_DIR}/icons)
file(MAKE_DIRECTORY ${out})
set(window_sizes 16 22 24 32 48 64)
set(theme_sizes ${window_sizes} 128 256)
string(REPLACE ";" " " group "${window_sizes}")
file(CONFIGURE OUTPUT ${out}/101.group CONTENT "${group}\n")
set(items 14:101:${out}/101.group)
set(embedded ${out}/101.group)
set(pngs "")
foreach(size ${theme_sizes})
  set(png ${out}/dovrel-${size}.png)
  dovrel_draw_svg(${dir}/dovrel.svg ${png} ${size} ${size})
  list(APPEND pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME dovrel.png)
  if(size IN_LIST window_sizes)
    list(APPEND items 3:${size}:${png})
    list(APPEND embedded ${png})
  endif()
endforeach()
add_custom_target(dovrel_theme_icons ALL DEPENDS ${pngs})
install(FILES ${dir}/dovrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
dovrel_embed(FUNCTION IconResources ITEMS ${items} DEPENDS ${embedded})
