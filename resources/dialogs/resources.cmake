# Dialog templates: one file per dialog, named by its number (118.dlg). The format is in platform/dialog_template.h.
dovrel_embed_numbered(FUNCTION DialogResources TYPE 5 DIR ${CMAKE_CURRENT_LIST_DIR} EXTENSION dlg)
