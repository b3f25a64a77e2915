# Pictures of the new-case popup: its background drawing, the two choice
# buttons (plain and under the mouse) and the close button, in each theme.
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
#   theme|background from|background to|accent|drawing|button|button hover|button edge|close|close hover|close mark
set(cw_src "${CMAKE_CURRENT_SOURCE_DIR}/images/casewizard")
foreach(cw_row IN ITEMS
    "Rainbow|#3E6C6E|#6B4D43|#E7B7A6|#F4E9E4|#8A5E50|#F0D5CB|#B98D7E|#00000000|#FFFFFF40|#FFFFFF"
    "Dark|#2E2E2E|#454545|#67C2FF|#D8D8D8|#3F78C8|#9FD6FF|#67C2FF|#00000000|#FFFFFF30|#FFFFFF"
    "Light|#F6F7F9|#E2E7EE|#026FF3|#5A6472|#026FF3|#4A97F7|#0256BD|#00000000|#00000020|#3C3C3C")
  string(REPLACE "|" ";" cw_cols "${cw_row}")
  list(GET cw_cols 0 cw_theme)
  list(GET cw_cols 1 BG1)
  list(GET cw_cols 2 BG2)
  list(GET cw_cols 3 ACCENT)
  list(GET cw_cols 4 LINE)
  list(GET cw_cols 5 cw_button)
  list(GET cw_cols 6 cw_hover)
  list(GET cw_cols 7 EDGE)
  list(GET cw_cols 8 cw_close)
  list(GET cw_cols 9 cw_close_hover)
  list(GET cw_cols 10 MARK)
  set(cw_svg "${CMAKE_CURRENT_BINARY_DIR}/svg/casewizard/${cw_theme}")
  configure_file("${cw_src}/popup-background.svg" "${cw_svg}/img_ForenicPopUpBackground.svg" @ONLY)
  set(FILL "${cw_button}")
  configure_file("${cw_src}/case-button.svg" "${cw_svg}/img_ForensicCase.svg" @ONLY)
  set(FILL "${cw_hover}")
  configure_file("${cw_src}/case-button.svg" "${cw_svg}/img_ForensicCaseHover.svg" @ONLY)
  set(FILL "${cw_close}")
  configure_file("${cw_src}/popup-close.svg" "${cw_svg}/img_PopUpClose.svg" @ONLY)
  set(FILL "${cw_close_hover}")
  configure_file("${cw_src}/popup-close.svg" "${cw_svg}/img_PopUpCloseHover.svg" @ONLY)
  foreach(cw_pic IN ITEMS "ForenicPopUpBackground|1110|740" "ForensicCase|322|72" "ForensicCaseHover|322|72"
                          "PopUpClose|64|64" "PopUpCloseHover|64|64")
    string(REPLACE "|" ";" cw_p "${cw_pic}")
    list(GET cw_p 0 cw_name)
    list(GET cw_p 1 cw_w)
    list(GET cw_p 2 cw_h)
    set(cw_out "${CMAKE_CURRENT_BINARY_DIR}/Forensic/${cw_theme}/img_${cw_name}.png")
    ag_render_svg("${cw_svg}/img_${cw_name}.svg" "${cw_out}" ${cw_w} ${cw_h})
    list(APPEND image_files "${cw_out}")
    string(APPEND qrc_entries "    <file alias=\"Forensic/${cw_theme}/img_${cw_name}.png\">${cw_out}</file>\n")
  endforeach()
endforeach()
