// The authoring library's sources sit beside this file.
