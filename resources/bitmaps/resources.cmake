# Bitmap resources: XPM pictures, one image pixel per logical pixel.
# 113: the About box's picture, 65 x 72, black and white.
# 114: the tool buttons, a strip of seven 16 x 16 images.
# 201 to 203: the index list's glyphs (collapsed branch, expanded branch, leaf).
set(dir ${CMAKE_CURRENT_LIST_DIR})
set(bitmaps 113:113_about.xpm 114:114_buttons.xpm 201:201_collapsed.xpm 202:202_expanded.xpm 203:203_leaf.xpm)
set(items "")
set(files "")
foreach(b ${bitmaps})
  string(REPLACE ":" ";" parts ${b})
  list(GET parts 0 id)
  list(GET parts 1 file)
  list(APPEND items 2:${id}:${dir}/${file})
  list(APPEND files ${dir}/${file})
endforeach()
dovrel_embed(FUNCTION BitmapResources ITEMS ${items} DEPENDS ${files})
