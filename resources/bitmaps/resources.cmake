# SPDX-License-Identifier: GPL-3.0-or-later
# Bitmap resources, one image pixel per logical pixel (or per device pixel at
# the scale they were drawn for): XPM pictures, and pictures drawn from SVG
# kept as raw pixels, which need no image decoder at start.
# 113: the About box's picture, 65 x 72, black and white.
# 114: the tool buttons, a strip of seven 16 x 16 images, drawn from an SVG at
#      build time; for finer screens drawn again at 150 and 200 percent
#      (bitmaps 15114 and 20114, platform/resources.h ScaledBitmapId).
# 201 to 203: the index list's glyphs (collapsed branch, expanded branch, leaf).
set(dir ${CMAKE_CURRENT_LIST_DIR})
set(bitmaps 113:113_about.xpm 201:201_collapsed.xpm 202:202_expanded.xpm 203:203_leaf.xpm)
set(items "")
set(files "")
foreach(b ${bitmaps})
  string(REPLACE ":" ";" parts ${b})
  list(GET parts 0 id)
  list(GET parts 1 file)
  list(APPEND items 2:${id}:${dir}/${file})
  list(APPEND files ${dir}/${file})
endforeach()
set(out ${CMAKE_CURRENT_BINARY_DIR}/bitmaps)
file(MAKE_DIRECTORY ${out})
foreach(percent 100 150 200)
  set(id 114)
  if(NOT percent EQUAL 100)
    math(EXPR id "${percent} * 100 + 114")
  endif()
  math(EXPR width "112 * ${percent} / 100")
  math(EXPR height "16 * ${percent} / 100")
  dovrel_draw_svg(${dir}/114_buttons.svg ${out}/${id}.png ${width} ${height})
  add_custom_command(OUTPUT ${out}/${id}.raw
    COMMAND dovrel-raw-pixels ${out}/${id}.png ${out}/${id}.raw
    DEPENDS dovrel-raw-pixels ${out}/${id}.png
    COMMENT "Raw pixels of ${id}.png")
  list(APPEND items 2:${id}:${out}/${id}.raw)
  list(APPEND files ${out}/${id}.raw)
endforeach()
dovrel_embed(FUNCTION BitmapResources ITEMS ${items} DEPENDS ${files})
