# String resources: one file per string number, its text in UTF-8.
set(dir ${CMAKE_CURRENT_LIST_DIR})
dovrel_embed(FUNCTION StringResources
  ITEMS 6:302:${dir}/302.txt
  DEPENDS ${dir}/302.txt)
