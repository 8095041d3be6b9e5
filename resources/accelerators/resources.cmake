# Accelerator tables: one file per table, named by its number (3.acc). The format is in platform/accelerators.h.
dovrel_embed_numbered(FUNCTION AcceleratorResources TYPE 9 DIR ${CMAKE_CURRENT_LIST_DIR} EXTENSION acc)
