# Generates the file-type database HeaderFile64.cfg beside the executables
# from the readable table data/filetypes/filetypes.txt. Included by the
# carving library, which depends on it.
if(NOT TARGET headerfile64)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(AG_HEADERFILE_TABLE "${CMAKE_SOURCE_DIR}/data/filetypes/filetypes.txt")
  set(AG_HEADERFILE_SCRIPT "${CMAKE_SOURCE_DIR}/tools/make-headerfile/make_headerfile.py")
  set(AG_HEADERFILE "${AG_BIN_DIR}/HeaderFile64.cfg")
  add_custom_command(
    OUTPUT "${AG_HEADERFILE}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${AG_BIN_DIR}"
    COMMAND Python3::Interpreter "${AG_HEADERFILE_SCRIPT}" "${AG_HEADERFILE_TABLE}" "${AG_HEADERFILE}"
    DEPENDS "${AG_HEADERFILE_SCRIPT}" "${AG_HEADERFILE_TABLE}"
    COMMENT "Generating HeaderFile64.cfg"
    VERBATIM)
  add_custom_target(headerfile64 ALL DEPENDS "${AG_HEADERFILE}")
endif()
