# The program icon, drawn once in dovrel.svg: each size an icon resource of
# that number, a PNG drawn from the SVG at build time, and icon group 101 the
# list of the sizes. The PNGs and the SVG go into the hicolor theme under the
# desktop entry's icon name.
set(dir ${CMAKE_CURRENT_LIST_DIR})
set(out ${CMAKE_CURRENT_BINARY_DIR}/icons)
file(MAKE_DIRECTORY ${out})
set(sizes 16 22 24 32 48 64 128 256)
string(REPLACE ";" " " group "${sizes}")
file(CONFIGURE OUTPUT ${out}/101.group CONTENT "${group}\n")
set(items 14:101:${out}/101.group)
set(pngs "")
foreach(size ${sizes})
  set(png ${out}/dovrel-${size}.png)
  dovrel_draw_svg(${dir}/dovrel.svg ${png} ${size} ${size})
  list(APPEND items 3:${size}:${png})
  list(APPEND pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME dovrel.png)
endforeach()
install(FILES ${dir}/dovrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
dovrel_embed(FUNCTION IconResources ITEMS ${items} DEPENDS ${pngs} ${out}/101.group)
