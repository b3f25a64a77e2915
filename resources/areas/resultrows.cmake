# Pictures of the found entries in the result views: folder, deleted folder,
# file without extension, deleted file (each in the list size and the
# thumbnail size) and the audio track of a disc. The same for every theme;
# the deleted forms add a mark to the plain drawing.
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
set(rr_src "${CMAKE_CURRENT_SOURCE_DIR}/images/resultrows")
set(rr_svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/resultrows")
set(rr_deleted_mark [=[<circle cx="48" cy="48" r="13" fill="#D83B3B" stroke="#FFFFFF" stroke-width="2"/><path d="M42 42 L54 54 M54 42 L42 54" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/>]=])
# One drawing rendered under two resource names: the list size (32) and the
# thumbnail size (128). Further arguments: fonts the drawing uses.
macro(rr_render_pair rr_svg rr_small_name rr_thumb_name)
  foreach(rr_out_entry IN ITEMS "${rr_small_name}=32" "${rr_thumb_name}=128")
    string(REPLACE "=" ";" rr_ov "${rr_out_entry}")
    list(GET rr_ov 0 rr_name)
    list(GET rr_ov 1 rr_px)
    set(rr_out "${CMAKE_CURRENT_BINARY_DIR}/Res/Resources/${rr_name}.png")
    ag_render_svg("${rr_svg}" "${rr_out}" ${rr_px} ${rr_px} ${ARGN})
    list(APPEND image_files "${rr_out}")
    string(APPEND qrc_entries "    <file alias=\"Resources/${rr_name}.png\">${rr_out}</file>\n")
  endforeach()
endmacro()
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
  rr_render_pair("${rr_svg_dir}/${rr_small}.svg" ${rr_small} ${rr_thumb})
endforeach()
# The pictures of a file by its type's category (the file-type tree's
# categories), for names whose type the desktop's icon theme has no picture
# of: a page with a coloured band and the category's sign on it.
#   category|band colour|sign
set(rr_type_rows
  [=[Photos|#2E9E6B|<circle cx="36" cy="34" r="3.5" stroke="none"/><path d="M10 51 L21 36 L29 45 L34 40 L42 51 Z" stroke="none"/>]=]
  [=[Audio|#8E44AD|<circle cx="19" cy="48" r="4.5" stroke="none"/><circle cx="34" cy="45" r="4.5" stroke="none"/><path d="M23 48 V33 L38 30 V45" fill="none" stroke-width="3" stroke-linejoin="round"/>]=]
  [=[Video|#D9534F|<path d="M19 32 L37 41 L19 50 Z" stroke="none"/>]=]
  [=[Document|#2F6FD0|<g fill="none" stroke-width="3" stroke-linecap="round"><line x1="12" y1="34" x2="40" y2="34"/><line x1="12" y1="41" x2="40" y2="41"/><line x1="12" y1="48" x2="30" y2="48"/></g>]=]
  [=[Text|#6C7A89|<text x="26" y="48" font-family="Roboto" font-weight="bold" font-size="17" text-anchor="middle" stroke="none">TXT</text>]=]
  [=[Archive|#C98A1B|<g stroke="none"><rect x="22" y="28" width="4" height="3"/><rect x="26" y="31" width="4" height="3"/><rect x="22" y="34" width="4" height="3"/><rect x="26" y="37" width="4" height="3"/><rect x="22" y="40" width="8" height="11" rx="2"/></g><rect x="24.5" y="45" width="3" height="4" fill="#C98A1B" stroke="none"/>]=]
  [=[Application|#34495E|<g fill="none" stroke-width="3"><rect x="13" y="32" width="26" height="19" rx="2"/><line x1="13" y1="38" x2="39" y2="38"/></g>]=])
foreach(rr_row IN LISTS rr_type_rows)
  string(FIND "${rr_row}" "|" rr_bar1)
  string(SUBSTRING "${rr_row}" 0 ${rr_bar1} rr_category)
  math(EXPR rr_band_at "${rr_bar1} + 1")
  string(SUBSTRING "${rr_row}" ${rr_band_at} 7 BAND)
  math(EXPR rr_glyph_at "${rr_band_at} + 8")
  string(SUBSTRING "${rr_row}" ${rr_glyph_at} -1 GLYPH)
  configure_file("${rr_src}/filetype.svg" "${rr_svg_dir}/img_Type${rr_category}.svg" @ONLY)
  rr_render_pair("${rr_svg_dir}/img_Type${rr_category}.svg" img_Type${rr_category} img_ThumbType${rr_category}
                 ${font_files})
endforeach()
unset(BAND)
unset(GLYPH)
set(rr_out "${CMAKE_CURRENT_BINARY_DIR}/Res/CDDVD/audiotrack.png")
ag_render_svg("${rr_src}/audiotrack.svg" "${rr_out}" 32 32)
list(APPEND image_files "${rr_out}")
string(APPEND qrc_entries "    <file alias=\"CDDVD/audiotrack.png\">${rr_out}</file>\n")
unset(MARK)
