# Pictures of the Resume Recovery page: the saved-scan icon of the list and
# the Add and Remove buttons (normal and hover). Light names them img_Add,
# img_Remove, ...; Dark and Rainbow img_Add_RR, img_Remove_RR, ...
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
#   theme|suffix|sheet|edge|line|accent|disc|rim|mark|hover disc|hover mark
set(resumepage_themes
  "Rainbow|_RR|#FFFFFF|#46557F|#7A8FC4|#01A9FF|#E2EAFF|#7A8FC4|#46557F|#01A9FF|#FFFFFF"
  "Dark|_RR|#4A4A4A|#C8C8C8|#8A8A8A|#4A90E2|#3A3A3A|#8A8A8A|#DBDBDB|#285BB7|#FFFFFF"
  "Light||#FFFFFF|#5A6478|#A7B0C0|#2F7BD9|#F4F5F6|#979797|#505050|#C3CCDA|#000000")
set(resumepage_src "${CMAKE_CURRENT_SOURCE_DIR}/images/resumepage")
foreach(resumepage_row IN LISTS resumepage_themes)
  string(REPLACE "|" ";" resumepage_cols "${resumepage_row}")
  list(GET resumepage_cols 0 resumepage_theme)
  list(GET resumepage_cols 1 resumepage_suffix)
  list(GET resumepage_cols 2 RESUME_SHEET)
  list(GET resumepage_cols 3 RESUME_EDGE)
  list(GET resumepage_cols 4 RESUME_LINE)
  list(GET resumepage_cols 5 RESUME_ACCENT)
  set(resumepage_svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/resumepage/${resumepage_theme}")
  configure_file("${resumepage_src}/load-scan.svg" "${resumepage_svg_dir}/img_LoadScan.svg" @ONLY)
  list(GET resumepage_cols 7 RESUME_RIM)
  foreach(resumepage_state IN ITEMS plain hover)
    if(resumepage_state STREQUAL "plain")
      list(GET resumepage_cols 6 RESUME_DISC)
      list(GET resumepage_cols 8 RESUME_MARK)
      set(resumepage_hover "")
    else()
      list(GET resumepage_cols 9 RESUME_DISC)
      list(GET resumepage_cols 10 RESUME_MARK)
      set(resumepage_hover "Hover")
    endif()
    configure_file("${resumepage_src}/add.svg" "${resumepage_svg_dir}/img_Add${resumepage_hover}${resumepage_suffix}.svg" @ONLY)
    configure_file("${resumepage_src}/remove.svg" "${resumepage_svg_dir}/img_Remove${resumepage_hover}${resumepage_suffix}.svg" @ONLY)
  endforeach()
  # Drawn at about three times their largest on-screen size (26 at 1.0).
  foreach(resumepage_name IN ITEMS LoadScan Add${resumepage_suffix} AddHover${resumepage_suffix}
                                   Remove${resumepage_suffix} RemoveHover${resumepage_suffix})
    set(resumepage_out "${CMAKE_CURRENT_BINARY_DIR}/Res/${resumepage_theme}/img_${resumepage_name}.png")
    ag_render_svg("${resumepage_svg_dir}/img_${resumepage_name}.svg" "${resumepage_out}" 78 78)
    list(APPEND image_files "${resumepage_out}")
    string(APPEND qrc_entries "    <file alias=\"Res/${resumepage_theme}/img_${resumepage_name}.png\">${resumepage_out}</file>\n")
  endforeach()
endforeach()
