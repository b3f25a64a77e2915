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

# The optical drive's tile on the Recover From page, in each theme
# (Res/<theme>/img_DriveLayout_DVD.png); drawn at twice its size.
#   theme|tile body|tile edge|disc
foreach(opt_row IN ITEMS "Rainbow|#E9F3FF|#3E5F8A|#9FD3FF" "Dark|#D9D9D9|#4A4A4A|#8FB8D9" "Light|#FFFFFF|#5B6B82|#B7D3F5")
  string(REPLACE "|" ";" opt_cols "${opt_row}")
  list(GET opt_cols 0 opt_theme)
  list(GET opt_cols 1 BODY)
  list(GET opt_cols 2 EDGE)
  list(GET opt_cols 3 DISC)
  set(opt_svg "${CMAKE_CURRENT_BINARY_DIR}/svg/optical/${opt_theme}/img_DriveLayout_DVD.svg")
  set(opt_out "${CMAKE_CURRENT_BINARY_DIR}/Res/${opt_theme}/img_DriveLayout_DVD.png")
  configure_file("${opt_src}/dvd-drive.svg" "${opt_svg}" @ONLY)
  ag_render_svg("${opt_svg}" "${opt_out}" 88 88)
  list(APPEND image_files "${opt_out}")
  string(APPEND qrc_entries "    <file alias=\"Res/${opt_theme}/img_DriveLayout_DVD.png\">${opt_out}</file>\n")
endforeach()
