# Pictures of the found entries in the result views: folder, deleted folder,
# file without extension, deleted file (each in the list size and the
# thumbnail size) and the audio track of a disc. The same for every theme;
# the deleted forms add a mark to the plain drawing.
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
set(rr_src "${CMAKE_CURRENT_SOURCE_DIR}/images/resultrows")
set(rr_svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/resultrows")
set(rr_deleted_mark [=[<circle cx="48" cy="48" r="13" fill="#D83B3B" stroke="#FFFFFF" stroke-width="2"/><path d="M42 42 L54 54 M54 42 L42 54" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/>]=])
#   drawing|deleted mark|list name|thumbnail name
foreach(rr_row IN ITEMS
    "folder|0|img_Folder|img_ThumbFolder"
    "folder|1|img_FolderDeleted|img_ThumbFolderDeleted"
    "file|0|img_File|img_ThumbFile"
    "file|1|img_FileInfoDeleted|img_ThumbFileInfoDeleted")
  string(REPLACE "|" ";" rr_cols "${rr_row}")
  list(GET rr_cols 0 rr_drawing)
  list(GET rr_cols 1 rr_deleted)
  list(GET rr_cols 2 rr_small)
  list(GET rr_cols 3 rr_thumb)
  if(rr_deleted)
    set(MARK "${rr_deleted_mark}")
  else()
    set(MARK "")
  endif()
  configure_file("${rr_src}/${rr_drawing}.svg" "${rr_svg_dir}/${rr_small}.svg" @ONLY)
  foreach(rr_out_entry IN ITEMS "${rr_small}=32" "${rr_thumb}=128")
    string(REPLACE "=" ";" rr_ov "${rr_out_entry}")
    list(GET rr_ov 0 rr_name)
    list(GET rr_ov 1 rr_px)
    set(rr_out "${CMAKE_CURRENT_BINARY_DIR}/Res/Resources/${rr_name}.png")
    ag_render_svg("${rr_svg_dir}/${rr_small}.svg" "${rr_out}" ${rr_px} ${rr_px})
    list(APPEND image_files "${rr_out}")
    string(APPEND qrc_entries "    <file alias=\"Resources/${rr_name}.png\">${rr_out}</file>\n")
  endforeach()
endforeach()
set(rr_out "${CMAKE_CURRENT_BINARY_DIR}/Res/CDDVD/audiotrack.png")
ag_render_svg("${rr_src}/audiotrack.svg" "${rr_out}" 32 32)
list(APPEND image_files "${rr_out}")
string(APPEND qrc_entries "    <file alias=\"CDDVD/audiotrack.png\">${rr_out}</file>\n")
unset(MARK)
