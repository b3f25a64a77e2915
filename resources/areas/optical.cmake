# Pictures of the items of an optical disc in the folder tree: the drive,
# a session, a track and the root folder of each file-system kind (boot
# record, ISO 9660, Joliet, UDF, HFS). The same for every theme.
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
set(opt_src "${CMAKE_CURRENT_SOURCE_DIR}/images/optical")
foreach(opt_name IN ITEMS cdroot session track boot iso jol udf hfs)
  set(opt_out "${CMAKE_CURRENT_BINARY_DIR}/Res/CDDVD/${opt_name}.png")
  ag_render_svg("${opt_src}/${opt_name}.svg" "${opt_out}" 32 32)
  list(APPEND image_files "${opt_out}")
  string(APPEND qrc_entries "    <file alias=\"CDDVD/${opt_name}.png\">${opt_out}</file>\n")
endforeach()
