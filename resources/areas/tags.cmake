# Colour tags and the bookmark of the result views, the tag popup's buttons
# and the tag-list header picture. Included by resources/CMakeLists.txt
# (ag_render_svg, image_files, qrc_entries). Tag marks are drawn at twice
# their 12 x 12 size.
set(tags_svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/tags")
#   name|fill
set(tags_colours
  "Red|#E0443A" "Blue|#3A6FE0" "Cyan|#28B8CF" "Green|#2E9E4F" "Purple|#8E4FC8" "Orange|#F08A24" "LightGreen|#8BD46A")
foreach(tag_row IN LISTS tags_colours)
  string(REPLACE "|" ";" tag_cols "${tag_row}")
  list(GET tag_cols 0 tag_name)
  list(GET tag_cols 1 tag_fill)
  set(tag_svg "${tags_svg_dir}/img_${tag_name}.svg")
  file(WRITE "${tag_svg}"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
    "<path d=\"M3 5.5A2.5 2.5 0 0 1 5.5 3H13l8 9-8 9H5.5A2.5 2.5 0 0 1 3 18.5z\" fill=\"${tag_fill}\"/>"
    "<circle cx=\"8\" cy=\"12\" r=\"2\" fill=\"#FFFFFF\"/></svg>\n")
  set(tag_out "${CMAKE_CURRENT_BINARY_DIR}/Forensic/img_${tag_name}.png")
  ag_render_svg("${tag_svg}" "${tag_out}" 24 24)
  list(APPEND image_files "${tag_out}")
  string(APPEND qrc_entries "    <file alias=\"Forensic/img_${tag_name}.png\">${tag_out}</file>\n")
endforeach()
file(WRITE "${tags_svg_dir}/img_Bookmark.svg"
  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
  "<path d=\"M6 2h12v20l-6-5-6 5z\" fill=\"#D9A21B\" stroke=\"#9C7210\" stroke-width=\"1\"/></svg>\n")
set(tag_out "${CMAKE_CURRENT_BINARY_DIR}/Forensic/img_Bookmark.png")
ag_render_svg("${tags_svg_dir}/img_Bookmark.svg" "${tag_out}" 24 24)
list(APPEND image_files "${tag_out}")
string(APPEND qrc_entries "    <file alias=\"Forensic/img_Bookmark.png\">${tag_out}</file>\n")

#   theme|button face|pressed face|edge|header mark
set(tags_themes
  "Light|#F2F4F8|#D8DEEA|#9AA3B5|#5F6670"
  "Dark|#4A4A4A|#5E5E5E|#7A7A7A|#BDBDBD"
  "Rainbow|#5466A8|#3E4E8C|#8FA0DA|#FFFFFF")
foreach(tag_row IN LISTS tags_themes)
  string(REPLACE "|" ";" tag_cols "${tag_row}")
  list(GET tag_cols 0 tag_theme)
  list(GET tag_cols 1 tag_face)
  list(GET tag_cols 2 tag_pressed)
  list(GET tag_cols 3 tag_edge)
  list(GET tag_cols 4 tag_mark)
  foreach(tag_kind IN ITEMS TagButton TagButtonDark)
    if(tag_kind STREQUAL "TagButton")
      set(tag_fill "${tag_face}")
    else()
      set(tag_fill "${tag_pressed}")
    endif()
    set(tag_svg "${tags_svg_dir}/${tag_theme}/img_${tag_kind}.svg")
    file(WRITE "${tag_svg}"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 32\">"
      "<rect x=\"1\" y=\"1\" width=\"98\" height=\"30\" rx=\"6\" fill=\"${tag_fill}\" stroke=\"${tag_edge}\" stroke-width=\"2\"/></svg>\n")
    set(tag_out "${CMAKE_CURRENT_BINARY_DIR}/Forensic/${tag_theme}/img_${tag_kind}.png")
    ag_render_svg("${tag_svg}" "${tag_out}" 100 32)
    list(APPEND image_files "${tag_out}")
    string(APPEND qrc_entries "    <file alias=\"Forensic/${tag_theme}/img_${tag_kind}.png\">${tag_out}</file>\n")
  endforeach()
  set(tag_svg "${tags_svg_dir}/${tag_theme}/img_HeaderTagList.svg")
  file(WRITE "${tag_svg}"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
    "<path d=\"M4 6.5A2.5 2.5 0 0 1 6.5 4H13l7 8-7 8H6.5A2.5 2.5 0 0 1 4 17.5z\" fill=\"none\" stroke=\"${tag_mark}\" stroke-width=\"2\"/>"
    "<circle cx=\"9\" cy=\"12\" r=\"1.8\" fill=\"${tag_mark}\"/></svg>\n")
  set(tag_out "${CMAKE_CURRENT_BINARY_DIR}/Forensic/${tag_theme}/img_HeaderTagList.png")
  ag_render_svg("${tag_svg}" "${tag_out}" 24 24)
  list(APPEND image_files "${tag_out}")
  string(APPEND qrc_entries "    <file alias=\"Forensic/${tag_theme}/img_HeaderTagList.png\">${tag_out}</file>\n")
endforeach()
